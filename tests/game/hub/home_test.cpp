/*
 * Plays the home room: walks to the furniture, the camera's near and pulled-back views, and the
 * change of pieces and surfaces. The fixture launches the game and waits for Home::Ins; its
 * helpers go through that pointer, so they work only while the room is loaded. PullBack and Change
 * run past the end of their animations, whereas tests of interruptions call Home directly and stop
 * midway. The last test needs no running game, only a saved choice of furniture.
 */
#include "game/hub/home/home.h"

#include <gtest/gtest.h>

#include <set>

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/level_template.h"
#include "engine/cutscene/director.h"
#include "engine/physics/collider.h"
#include "engine/physics/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "framework/ui/mask_view.h"
#include "framework/ui/ui_handle.h"
#include "framework/uti.h"
#include "game/hub/api.h"
#include "game/hub/home/furnishing.h"
#include "support/frames.h"
#include "support/game.h"

namespace nayvo {
namespace {

using namespace test;

// Changes only the saved choice, and obtains the piece before putting it to use. A room that is
// already standing needs ChangeFurniture as well.
void Place(const std::string& key) {
  FurnitureData::Single().Get(key);
  FurnitureData::Single().Use(key);
}

std::shared_ptr<Texture> TextureOf(const char* key) { return SurfaceOf(*FurnitureTemplate::Tem(key)); }
// The index matters where one object carries several surfaces, as slot 13 does.
std::shared_ptr<Texture> Shown(const Object& object, size_t material = 0) {
  return FirstMaterial(object, material).GetTexture("_MainTex");
}

class HomeTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the launch, so that the room is built for this level.
    UserData::Single().SetCurrLevel(1002);
    LaunchGame();
    RunSeconds(1);
    ASSERT_TRUE(Home::Ins);
  }

  static Object& Room() { return Home::Ins->GetObject(); }
  static Object& Slot(const std::string& name) { return Room().Child("furniture/" + name); }
  static Camera& RoomCamera() { return *Camera::Main(); }
  static Vec3 CameraPosition() { return RoomCamera().GetObject().Position(); }
  // True only when the roof and the first child of slot 13 both show; hiding either one makes it
  // false.
  static bool IsShellShown() {
    return Room().Require<MeshRenderer>("roof").IsEnabled() && Slot("13").Child(0).IsActive();
  }

  static void PullBack() {
    Home::Ins->Pull();
    RunSeconds(1.1f);
  }

  // Saves the choice first, then swaps the piece and waits 2.6 seconds for the swap to finish.
  static void Change(const std::string& key) {
    Place(key);
    Home::Ins->ChangeFurniture(key);
    RunSeconds(2.6f);
  }
};

TEST_F(HomeTest, EveryWalkEndsAtItsOwnSlotWithTheCameraInsideTheRoom) {
  std::set<std::string> targets = {"10", "11"};
  for (bool wide : {true, false}) {
    // The table is read under both values of the flag, with a Reset each time so that the rows are
    // built anew. Slots 10 and 11 are added by hand above.
    Define::addNew6Play = wide;
    LevelTemplate::Reset();
    for (const LevelTemplate* level : LevelTemplate::Lis()) targets.insert(level->target);
  }
  const Bounds floor = VisibleBounds(Slot("12"));
  Object& girl = Room().Child("girl");
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    bool arrived = false;
    Home::Ins->SetTargetPos(target, [&] { arrived = true; });
    // Gathered over the whole walk: the condition runs as the frames go by, and a single moment
    // outside the floor's bounds leaves it false.
    bool inside = true;
    ASSERT_TRUE(RunUntil(
        [&] {
          const Vec3 camera = CameraPosition();
          inside &=
              camera.x > floor.min.x && camera.x < floor.max.x && camera.z > floor.min.z && camera.z < floor.max.z;
          return arrived;
        },
        8));
    EXPECT_TRUE(inside);
    const Bounds trigger = Slot(target).Require<Collider>().WorldBounds();
    // Clamping her position to the trigger's box gives the nearest point in it, so she may stand
    // up to about 0.25 outside.
    EXPECT_CLOSE(girl.Position(), glm::clamp(girl.Position(), trigger.min, trigger.max), 0.25f);
    // The agent is switched off on arrival; the test of BeginGame relies on this to notice the end
    // of a walk.
    EXPECT_FALSE(girl.Require<NavAgent>().IsEnabled());
    EXPECT_NEAR(RoomCamera().WorldToViewport(girl.Position() + kUp).x, 0.5f, 0.05f);
    // Puts the room back before the next target, so that each walk has the same start.
    Home::Ins->Reset({}, false, 0);
    RunSeconds(1.5f);
  }
}

TEST_F(HomeTest, BeginningALevelWalksToItsRepeatingRowAndLoadsIt) {
  const Handle<Object> girl = Room().Child("girl");
  const Vec3 table = Slot("1").Position();
  // Level 1057 plays row 1001 again, so she goes to slot 1, while the saved level stays 1057.
  Home::Ins->BeginGame(1057);
  EXPECT_EQ(UserData::Single().currLevel(), 1057);
  ASSERT_TRUE(RunUntil([&] { return !girl->Require<NavAgent>().IsEnabled(); }));
  EXPECT_LT(glm::distance(girl->Position(), table), 1.5f);
  ASSERT_TRUE(RunUntil([] { return SceneLoader::ActiveName() == "GameScene"; }));
  // Loading the game scene must clear the pointer along with the room.
  EXPECT_FALSE(Home::Ins);
}

TEST_F(HomeTest, AWalkToNowhereStillCallsBack) {
  bool called = false;
  // No walk is possible here, yet whoever waits for the callback must not be left hanging.
  Home::Ins->SetTargetPos("99", [&] { called = true; });
  EXPECT_TRUE(RunUntil([&] { return called; }, 2));
}

TEST_F(HomeTest, ThePulledBackViewOpensTheRoomAndPansWithinItsBorders) {
  PullBack();
  EXPECT_TRUE(RoomCamera().orthographic);
  EXPECT_FALSE(IsShellShown());
  // The camera looks across the room at 45 degrees, so the screen's right and ahead are diagonals
  // on the floor.
  const Vec3 right = glm::normalize(Vec3(1, 0, 1));
  const Vec3 ahead = glm::normalize(Vec3(-1, 0, 1));
  // The camera moves against the drag at 0.01 per pixel: 100 across moves it by 1, while 9000
  // upward would be 90 and stops at the border, 4 behind the starting point.
  Home::Ins->OnDrag({.delta = {100, 9000}});
  EXPECT_CLOSE(CameraPosition(), Define::yuanPoint.p - right - 4.f * ahead, 0.01f);
  // The other borders are 5 to the right and 3 ahead.
  Home::Ins->OnDrag({.delta = {-9000, -9000}});
  EXPECT_CLOSE(CameraPosition(), Define::yuanPoint.p + 5.f * right + 3.f * ahead, 0.01f);

  bool back = false;
  Home::Ins->Reset([&] { back = true; }, true, Home::kWithCameraMove);
  // The callback comes by 0.6 seconds, before the roof and the slot 13 part are back. Those return
  // by 1.0, together with the perspective view.
  RunSeconds(0.6f);
  EXPECT_TRUE(back);
  EXPECT_FALSE(IsShellShown());
  RunSeconds(0.4f);
  EXPECT_TRUE(IsShellShown());
  EXPECT_FALSE(RoomCamera().orthographic);
  EXPECT_CLOSE(CameraPosition(), Define::startcpData.p, 0.01f);
}

TEST_F(HomeTest, PullingBackRightAfterAResetKeepsTheRoofOff) {
  // Reset leaves the return of the roof pending; the pull that follows has to cancel it, or the
  // roof would close over the pulled-back view.
  Home::Ins->Reset({}, false, 0);
  PullBack();
  EXPECT_FALSE(IsShellShown());
}

TEST_F(HomeTest, PullingBackWhileTheProjectionStillReturnsEndsOrthographic) {
  PullBack();
  // The callback arrives while the projection is still on its way back to perspective. The pull
  // started from it must win over that unfinished change.
  Home::Ins->Reset([] { Home::Ins->Pull(); }, true, Home::kWithCameraMove);
  RunSeconds(2);
  EXPECT_TRUE(RoomCamera().orthographic);
}

TEST_F(HomeTest, AWalkIsForgottenWhenThePlayerLeavesDuringItsFade) {
  Home::Ins->SetTargetPos("10", [] { ADD_FAILURE(); });
  // Waits for the mask so that the scene is left in the middle of the fade, when the walk's
  // callback is still due.
  ASSERT_TRUE(RunUntil([] { return UiHandle::GetWindow<MaskView>(); }));
  API::LoadSceneAnysc(API::Scene::GameScene);
  RunSeconds(2);
}

TEST_F(HomeTest, WallpaperDissolvesInAndOutlastsANewWindow) {
  PullBack();
  Home::Ins->ChangeFurniture("13:2");
  // Midway both textures are in use: the old one stays in _MainTex while _NewTex comes in as the
  // threshold moves. Only at the end does the new one take over _MainTex.
  RunSeconds(0.9f);
  const Material& wall = FirstMaterial(Slot("5"));
  EXPECT_EQ(wall.GetTexture("_MainTex"), TextureOf("13:1"));
  EXPECT_EQ(wall.GetTexture("_NewTex"), TextureOf("13:2"));
  EXPECT_NEAR(wall.GetFloat("_Threshold"), 0.65f, 0.2f);
  RunSeconds(1.5f);
  // The window stands in slot 5 with a stretch of wall of its own, so a new one must be given the
  // current wallpaper too.
  Change("5:2");
  EXPECT_EQ(Shown(Slot("5")), TextureOf("13:2"));
  EXPECT_EQ(Shown(Slot("13"), 1), TextureOf("13:2"));
}

TEST_F(HomeTest, EveryPieceComesInAloneWhereItsCameraShowsItWhole) {
  PullBack();
  const float size = RoomCamera().orthographicSize;
  for (const auto& [key, piece] : FurnitureTemplate::Dic()) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Uti::GetSprite("furniture/" + piece->res));
    Change(key);
    // The close-up may change the view's size for a while but has to hand it back.
    EXPECT_EQ(RoomCamera().orthographicSize, size);
    Object& slot = Slot(std::to_string(piece->group));
    // Exactly one child means that the old piece was removed and the new one added once.
    ASSERT_EQ(slot.ChildCount(), 1);
    // Groups from 12 up are surfaces, not pieces: 12 is material 0 of its slot and 13 is material
    // 1. They have no model to measure, so the checks below are skipped.
    if (piece->group >= 12) {
      EXPECT_EQ(Shown(slot, piece->group - 12), SurfaceOf(*piece));
      continue;
    }
    EXPECT_EQ(slot.Child(0).name, piece->res);
    EXPECT_CLOSE(slot.Child(0).WorldScale(), Room().WorldScale(), 0.001f);
    if (GroupOf(*piece) == Furniture::Group::Window) continue;
    // At 9:16 the close-up reaches 2.8 m to either side and 5 m up and down.
    const Vec3 seen = RoomCamera().GetObject().ToLocal(VisibleBounds(slot).Center());
    // Checks the centre of the piece in the camera's own space. The limits leave 1 m at either
    // side and 2.5 m above and below for the piece itself.
    EXPECT_LT(std::abs(seen.x), 1.8f);
    EXPECT_LT(std::abs(seen.y), 2.5f);
  }
}

TEST(Furniture, ABackdropShowsThePlayersOwnPiecesOnItsLayer) {
  // Saved before the room is made, because the backdrop takes its pieces from the saved choice.
  for (const char* key : {"3:2", "12:3", "13:4"}) Place(key);
  Object& room = Instantiate("Rooms/Backdrop");
  RunFrames();
  const Object& sofa = room.Child("furniture/3");
  ASSERT_EQ(sofa.ChildCount(), 1);
  EXPECT_EQ(sofa.Require<MeshRenderer>("piece").GetMesh(),
            MakePiece("3_sofa_2", nullptr).Require<MeshRenderer>().GetMesh());
  EXPECT_EQ(Shown(room.Child("furniture/12")), TextureOf("12:3"));
  // Wallpaper chosen under group 13 also shows on the wall around the window in slot 5.
  EXPECT_EQ(Shown(room.Child("furniture/5")), TextureOf("13:4"));
  EXPECT_FALSE(room.Child("furniture/9").GetInChildren<MeshRenderer>()) << "she has no bookshelf yet";
  // Pieces added while the room is being filled must take the layer as well, so all descendants
  // are checked.
  for (const Object* object : room.Descendants()) EXPECT_EQ(object->layer, 10) << object->Path();
}

}  // namespace
}  // namespace nayvo
