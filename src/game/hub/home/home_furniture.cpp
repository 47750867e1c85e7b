/*
 * Puts pieces into the room, either at once through Furnish or as a staged change through
 * ChangeFurniture. PlayChange hides the decorate window, zooms in, then dissolves a floor or wall
 * texture or swaps a model, and zooms out again. Both ways end in ShowSurface or PutPiece, so the
 * room looks the same after a change as after a fresh load. The window piece carries the far
 * walls, so wallpaper and window have to be kept in step.
 */
#include "engine/render/camera.h"
#include "engine/scene/motion.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/ui_handle.h"
#include "framework/uti.h"
#include "framework/util.h"
#include "game/hub/home/furnishing.h"
#include "game/hub/home/home.h"
#include "game/hub/menu/furniture_view.h"

namespace nayvo {
namespace {

using Group = Furniture::Group;

constexpr float kCloseUpSize = 5;
constexpr float kZoomSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kAppearSeconds = 0.9f;
/// The near walls' first material is their woodwork.
constexpr size_t kNearWallpaper = 1;

void ShowDecorateWindow(bool shown) {
  if (FurnitureView* window = UiHandle::GetWindow<FurnitureView>()) window->GetObject().SetActive(shown);
}

bool IsSurface(const FurnitureTemplate& piece) {
  return GroupOf(piece) == Group::Ground || GroupOf(piece) == Group::Wall;
}

}  // namespace

Object* Home::SlotOf(const FurnitureTemplate& piece) const {
  const auto slot = things.find(std::to_string(piece.group));
  // Null when the room has no such slot. Furnish and ChangeFurniture check this first; the other
  // methods use the slot unchecked.
  return slot == things.end() ? nullptr : slot->second.Get();
}

std::vector<Material*> Home::SurfacesOf(const FurnitureTemplate& piece) const {
  if (GroupOf(piece) == Group::Ground) return {&FirstMaterial(SlotOf(piece)->Child(0))};
  std::vector<Material*> walls = {&FirstMaterial(*formerWal, kNearWallpaper)};
  // Empty until a window piece has been put; PutPiece then copies the wallpaper onto it.
  if (behandWall) walls.push_back(&FirstMaterial(*behandWall));
  return walls;
}

void Home::Furnish(const FurnitureTemplate& piece) {
  if (!SlotOf(piece)) return;
  if (!IsSurface(piece)) {
    PutPiece(piece);
    return;
  }
  for (Material* surface : SurfacesOf(piece)) ShowSurface(*surface, SurfaceOf(piece));
}

Object& Home::PutPiece(const FurnitureTemplate& piece) {
  Object& model = MakePiece(piece.res, SlotOf(piece));
  if (GroupOf(piece) == Group::Window) {
    behandWall = model;
    // Takes the paper from the near walls, so the order of the saved pieces does not matter: paper
    // laid earlier is copied here, and paper laid later reaches both through SurfacesOf.
    ShowSurface(FirstMaterial(model), FirstMaterial(*formerWal, kNearWallpaper).GetTexture("_MainTex"));
  }
  return model;
}

void Home::ChangeFurniture(const std::string& id) {
  const FurnitureTemplate* piece = FurnitureTemplate::Tem(id);
  // The routines keep a reference to the row across their waits, so it must outlive the whole
  // change.
  if (piece && SlotOf(*piece)) Start(PlayChange(*piece));
}

Routine Home::PlayChange(const FurnitureTemplate& piece) {
  const Handle<Camera> camera = CameraController::Instanse()->mycamera();
  const float oldSize = camera->orthographicSize;
  ShowDecorateWindow(false);
  // Runs for the same half second as the zoom awaited below, so the camera should have arrived
  // when the change begins.
  Motion::Move(camera->GetObject(), Uti::GetVector(piece.camera), kZoomSeconds);
  co_await Tweens::Field(camera, camera->orthographicSize, kCloseUpSize, kZoomSeconds);
  // With the zooms, a floor, a wall or an empty slot takes about 1.9 seconds, and a filled slot
  // 2.4, as the old model shrinks first.
  co_await (IsSurface(piece) ? Dissolve(piece) : SwapModel(piece));
  co_await Tweens::Field(camera, camera->orthographicSize, oldSize, kZoomSeconds);
  ShowDecorateWindow(true);
}

Routine Home::Dissolve(const FurnitureTemplate& piece) {
  for (Material* surface : SurfacesOf(piece)) surface->SetTexture("_NewTex", SurfaceOf(piece));
  co_await Tweens::Value(this, 0.f, 1.f, kAppearSeconds, [this, &piece](float progress) {
    // The materials are looked up anew at each step, so no pointer to them is held from one frame
    // to the next.
    for (Material* surface : SurfacesOf(piece)) surface->SetFloat("_Threshold", progress);
  });
  // Makes the new texture the main one and sets the threshold back to 0, which looks the same as
  // the finished dissolve.
  Furnish(piece);
}

Routine Home::SwapModel(const FurnitureTemplate& piece) {
  const Handle<Object> slot = SlotOf(piece);
  if (slot->ChildCount() > 0) {
    co_await Motion::Scale(*slot, Vec3(0), kShrinkSeconds);
    Util::RemoveAllChildren(*slot);
    // The slot itself was shrunk, so at scale 0 it would hide the new model too. It grows back
    // only after the old model is removed, which would otherwise reappear.
    slot->SetLocalScale(Vec3(1));
  }
  Object& model = PutPiece(piece);
  // Set before the first wait, so the model is not seen at full size before it grows.
  model.SetLocalScale(Vec3(0));
  co_await Motion::Scale(model, Vec3(1), kAppearSeconds);
}

}  // namespace nayvo
