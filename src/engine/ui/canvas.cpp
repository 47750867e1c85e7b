/*
 * Turns the canvases into one list of triangles, and converts between screen pixels and an
 * object's own space. DrawAll walks each tree depth first: DrawTree lets an object's elements
 * change the DrawState, draws them and passes the state on to the children. DrawOnly and the
 * conversions start lower in a tree, so ObjectToScreen rebuilds the matrix from the local poses up
 * to the canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/app/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/roster.h"
#include "engine/ui/ui_element.h"

namespace nayvo {
namespace {

// Canvas space has its origin in the middle of the screen. On a screen 960 pixels high the scale
// is 0.5.
Mat4 CanvasToScreen() {
  return Transform{Vec3(Screen::Size() / 2.f, 0), kNoRotation, Vec3(Canvas::ScaleFactor())}.Matrix();
}

/// Goes by local poses, because a trip through world space would lose precision.
Mat4 ObjectToScreen(const Object& object) {
  Mat4 matrix(1);
  for (const Object* above = &object; above; above = above->Parent()) {
    // The canvas's own pose is left out, as it is in DrawAll.
    if (above->Get<Canvas>()) return CanvasToScreen() * matrix;
    matrix = above->Local().Matrix() * matrix;
  }
  throw Error("\"{}\" is in no canvas", object.Path());
}

void DrawParticles(const ParticleSystem& system, DrawState state, DrawList& list) {
  const Mat4& toWorld = system.GetObject().WorldMatrix();
  // A matrix with determinant 0 has no inverse for the next step.
  if (system.Count() == 0 || glm::determinant(toWorld) == 0) return;
  // The quads are in world space but the state maps the object's own space, so the world matrix is
  // undone first.
  state.toScreen *= glm::inverse(toWorld);
  const DrawList::Paint paint{system.material.GetTexture("_MainTex")};
  const bool additive = system.material.blend == Material::Blend::Additive;
  const std::vector<Vertex> quads = system.Quads(kNoRotation);
  for (size_t first = 0; first < quads.size(); first += 4) {
    const auto corner = [&](size_t i) { return Corner{quads[first + i].position, quads[first + i].uv}; };
    // Four vertices make a quad, split between corners 0 and 2.
    const Corner triangles[] = {corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)};
    list.Add(state, paint, triangles, quads[first].color * system.material.GetColor("_Color"), additive);
  }
}

// The state is a copy, so changes reach this object and those below it, but not its siblings.
void DrawTree(const Object& object, DrawState state, DrawList& list) {
  std::vector<UiElement*> elements;
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    if (element && element->IsRunning()) elements.push_back(element);
  }
  // All elements act on the state before the first one draws, so the order of components does not
  // decide what a fade covers.
  for (const UiElement* element : elements) element->Affect(state);
  if (state.tint.a <= 0) return;
  for (UiElement* element : elements) Guarded([&] { element->Draw(state, list); });
  if (const auto* system = object.Get<ParticleSystem>()) DrawParticles(*system, state, list);

  const Mat4 toScreen = state.toScreen;
  for (const Object* child : object.Children()) {
    if (!child->IsActive()) continue;
    // Starts from the saved matrix, since the state still holds the previous child's.
    state.toScreen = toScreen * child->Local().Matrix();
    DrawTree(*child, state, list);
  }
}

}  // namespace

NAYVO_COMPONENT(Canvas);

float Canvas::ScaleFactor() { return static_cast<float>(Screen::height) / kHeight; }

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all = Roster<Canvas>::All();
  // Canvases of equal order keep the roster's order.
  std::ranges::stable_sort(all, {}, &Canvas::order);
  return all;
}

DrawList Canvas::DrawAll() {
  DrawList list;
  for (Canvas* canvas : All()) {
    canvas->FitScreen();
    DrawTree(canvas->GetObject(), {.toScreen = CanvasToScreen(), .clip = {Vec2(0), Screen::Size()}}, list);
  }
  return list;
}

DrawList Canvas::DrawOnly(const Object& object) {
  DrawList list;
  // Effects of the objects above, such as a group's fade, are not applied.
  DrawTree(object, {.toScreen = ObjectToScreen(object), .clip = {Vec2(0), Screen::Size()}}, list);
  return list;
}

Vec2 Canvas::ToScreen(const Object& object, Vec2 localPoint) {
  return TransformPoint(ObjectToScreen(object), Vec3(localPoint, 0));
}

Vec2 Canvas::ToLocal(const Object& object, Vec2 screenPoint) {
  const Mat4 toScreen = ObjectToScreen(object);
  // Local points have z 0, so a 2x2 matrix and an offset are enough. At scale 0.5 around (270,
  // 480), pixel (370, 480) is (200, 0).
  const glm::mat2 flat(toScreen);
  // No point of the screen lies on an object that is scaled to nothing.
  if (glm::determinant(flat) == 0) return Vec2(std::numeric_limits<float>::max());
  return glm::inverse(flat) * (screenPoint - Vec2(toScreen[3]));
}

Rect Canvas::ScreenArea(const Object& object) {
  return DrawState{.toScreen = ObjectToScreen(object)}.ScreenArea(RectTransform::AreaOf(object));
}

void Canvas::FitScreen() { GetObject().Require<RectTransform>().SetSize({kHeight * Screen::Aspect(), kHeight}); }

void Canvas::Load(const Fields& fields) {
  fields.Read("order", order);
  FitScreen();
}

// The roster is where All, and so DrawAll, finds the canvas until it is disabled.
void Canvas::OnEnabled() {
  Roster<Canvas>::Join(this);
  FitScreen();
}

void Canvas::OnDisabled() { Roster<Canvas>::Leave(this); }

}  // namespace nayvo
