/*
 * Draws on the face with the pointer, two whiskers on each side and then a ring, and takes
 * pictures before, during and after. Strokes are given in metres on the face, and Draw projects
 * each point when the pen is about to go there. Play must find face_ before the first stroke,
 * since Draw reads it.
 */
#include "game/minigames/grimace/grimace.h"
#include "playtest/player.h"

namespace nayvo::playtest {
namespace {

/// In metres from the middle of her head, as she sees it.
using Stroke = std::vector<Vec2>;

Stroke Monocle() {
  Stroke ring;
  // Steps of 18 degrees, with i = 20 repeating the starting point (0.102, -0.012), so that the
  // ring closes.
  for (int i = 0; i <= 20; ++i)
    ring.push_back(Vec2(0.062f, -0.012f) + 0.04f * Vec2(std::cos(i * kPi / 10), std::sin(i * kPi / 10)));
  return ring;
}

/// Gives her whiskers and a monocle, and stops in time. Told to lose, it scribbles on until she wakes.
struct GrimacePlayer : Player {
  void Play(Pilot& pilot, MapBase& map, bool) override {
    face_ = map.GetObject().Child("Girl/Role").Child(RoleAni::kHeadPath).Child("Face");
    pilot.Wait(1.3f);
    pilot.Shot("plan");
    pilot.Wait(1.5f);
    pilot.Shot("nearer");
    pilot.WaitForUi("GrimaceMainView/Click");
    pilot.Wait(0.5f);
    pilot.Shot("asleep");
    for (const float side : {-1.f, 1.f}) {
      // A drop of 0.02 lowers the outer end from -0.06 to -0.08 but the inner one just to about
      // -0.072, so the whiskers fan out.
      for (const float drop : {0.f, 0.02f})
        Draw(pilot, {{0.04f * side, -0.065f - drop / 3}, {0.098f * side, -0.06f - drop}});
    }
    Draw(pilot, Monocle(), "drawing");
    // CanLose() stays false here and the argument is ignored, so the wish to lose is read from the
    // options.
    if (pilot.options.lose) {
      for (int i = 0; i < 30 && Pilot::Ui("GrimaceMainView/Click"); ++i) {
        Draw(pilot, {{-0.02f, -0.128f}, {0.02f, -0.128f}, {0, -0.14f}, {-0.02f, -0.128f}});
      }
    } else {
      pilot.Tap("GrimaceMainView/Sure");
    }
    for (const char* moment : {"waking", "awake", "speaking", "after"}) {
      pilot.Wait(0.85f);
      pilot.Shot(moment);
    }
  }

 private:
  void Draw(Pilot& pilot, const Stroke& stroke, const char* shot = nullptr) const {
    constexpr float kFaceDepth = 0.115f;
    constexpr float kPenSpeed = 0.25f;
    const auto onScreen = [&](Vec2 place) { return Pilot::ScreenPointOf(face_->ToWorld({place, kFaceDepth})); };
    pilot.Press(onScreen(stroke.front()));
    // At 0.25 metres a second, a segment of 0.05 takes 0.2 seconds. Once Click is gone the rest of
    // the stroke is dropped.
    for (size_t i = 1; i < stroke.size() && Pilot::Ui("GrimaceMainView/Click"); ++i) {
      pilot.MoveTo(onScreen(stroke[i]), glm::distance(stroke[i - 1], stroke[i]) / kPenSpeed);
    }
    if (shot) pilot.Shot(shot);
    pilot.Release();
  }

  Handle<Object> face_;
};

NAYVO_REGISTER(Player, GrimacePlayer);

}  // namespace
}  // namespace nayvo::playtest
