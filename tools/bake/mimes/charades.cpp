// Her controller in GuessTheAction, and the little stage that she acts on.

#include "bake/animation/repertoire.h"
#include "bake/clips/everyday_motions.h"
#include "bake/kit/kit.h"
#include "bake/mimes/animals.h"
#include "bake/mimes/people.h"

namespace nayvo::bake {
namespace {

/// The game turns her this far for most mimes.
constexpr float kStagedYaw = -124.16f;

/// Undoes the place and the turn that the game gives her, so that she acts in the middle of the stage, `yaw` degrees
/// from facing the audience.
Motion Angled(Motion motion, float yaw, float stagedX = -.3f) {
  return motion.With([=](float, Pose& pose) {
    const Vec3 wanted = AngleAxis(yaw, kUp) * pose.place;
    pose.place = AngleAxis(-kStagedYaw, kUp) * (wanted - kRight * stagedX);
    pose.facing.y += yaw - kStagedYaw;
  });
}

/// She spreads her arms like a ringmaster, and tells the player to watch.
Motion Announce() {
  const Pose rest = stance::Easy();
  const Pose grand = rest.Arms(arm::kPalmUp.Moved({.05f, .05f, 0})).Head({-6, 0, -6}).Feeling(face::kJoyful);
  const Pose watch = rest.Right(arm::kVictory).Left(arm::kOnHip).Head({0, 0, 7}).Feeling(face::kWinking);
  return Motion(rest)
      .Hold(.4f)
      .To(.45f, grand, Timing::Snappy)
      .Hold(.8f)
      .Talk(.6f, 1.7f)
      .To(.45f, watch, Timing::Snappy)
      .Hold(1.2f)
      .To(.5f, rest);
}

Prop Podium() {
  constexpr float kRadius = 1, kHeight = .1f;
  Picture top(512, 512, 0xffe9c4);
  for (int i = 0; i < 10; ++i) {
    top.Placed({.at = {256, 256}, .degrees = i * 36.f}, [&] { top.Fill("M 0 0 L -48 -300 L 48 -300 Z", 0xffd3ae); });
  }
  top.Glow({256, 256}, {230, 230}, kCream);
  Prop stage;
  stage += Cylinder(kRadius, kHeight, .02f, 48)
               .At(-kUp * kHeight)
               .Project(top, Vec3(0), kRight * 2.f, kForward * 2.f)
               .With({.gloss = 0, .rim = 0});
  stage += Cylinder(kRadius + .07f, kHeight - .015f, .03f, 48).At(-kUp * kHeight).Paint(kLilac).With(kSatin);
  for (int i = 0; i < 24; ++i) {
    stage += Ball(.026f, 8)
                 .At({0, -.01f, kRadius + .03f})
                 .Turn({0, i * 15, 0})
                 .Paint(0xffe98a)
                 .With({.gloss = .6f, .glow = .7f});
  }
  return stage;
}

const Recipe kCharades("Controllers/Girl/Mime", [](Output& out) {
  // Every change of state is a cut, because the game moves her at the same moment.
  constexpr float kCut = 0;
  Repertoire(Woman(), "Girl/Mime")
      .Include("Girl/Base")
      .StartIn("Announce")
      .Add("Announce", Announce(), "idle")
      .Add("Caterpillar", Angled(mime::Worm(), 0, -.07f), "", kCut)
      .Add("Duck", Angled(mime::Duck(), 50), "", kCut)
      .Add("Gorilla", Angled(mime::Gorilla(), -12), "", kCut)
      .Add("Kangaroo", Angled(mime::Kangaroo(), 52), "", kCut)
      .Add("Riding", mime::HorseDance(), "", kCut)
      .Add("Thief", Angled(mime::Thief(), -52), "", kCut)
      .Add("Yoga", mime::Yoga(), "", kCut)
      .Add("Zombie", Angled(mime::Zombie(), -46), "", kCut)
      .Add("Fail", motion::Cheer(), "idle", kCut)
      .Save(out);
  SaveModel(out, "Props/CharadesStage", Podium());
});

}  // namespace
}  // namespace nayvo::bake
