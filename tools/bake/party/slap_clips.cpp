// The keyed clips of the slap game: the player's arm, and the shuffle of the papers.

#include "bake/frame/recipe.h"
#include "bake/party/keyed_clips.h"
#include "bake/party/slap_plan.h"

namespace nayvo::bake {
namespace {

/// One moment of the arm. At `aim` 0 the fingers point up and the palm away; `twist` 180 shows him the palm.
struct ArmKey {
  float time;
  Vec3 wrist;
  Vec3 aim;
  float twist = 0;
  float swelling = 1;
};

// The Away clip holds this pose and every slap starts from it, so a slap can cut in without a fade
// and without a jump.
const Vec3 kAway(.3f, 1, -1.45f), kLevel(85, -20, 0);
const Vec3 kBeforeEyes(.07f, 1.46f, -1.33f), kUpright(35, -25, 0);

// Splits each moment into four channels. Place and aim move the whole arm, while twist and
// swelling go to its child, so the sleeve neither turns nor swells with the hand.
Json ArmClip(const std::vector<ArmKey>& moments) {
  Keys places, aims, twists, sizes;
  for (const ArmKey& key : moments) {
    places.emplace_back(key.time, key.wrist);
    aims.emplace_back(key.time, key.aim);
    twists.emplace_back(key.time, kUp * key.twist);
    // The length of the fingers takes half the swelling: 1.25 gives 1.25, 1.125 and 1.25.
    sizes.emplace_back(key.time, Vec3(key.swelling, (1 + key.swelling) / 2, key.swelling));
  }
  return {{"channels",
           {Channel("Arm", "position", places), Channel("Arm", "rotation", aims),
            Channel("Arm/Hand", "rotation", twists), Channel("Arm/Hand", "scale", sizes)}}};
}

Json SlapAt(int paper) {
  const Vec3 flat = slap::PaperPlace(paper) + Vec3(.02f, .035f, -.08f);
  const Vec3 down(97, -16, 0);
  return ArmClip({{0, kAway, kLevel},
                  {slap::kSwingTime - .14f, flat + Vec3(.04f, .36f, -.2f), {50, -16, 0}},
                  {slap::kSwingTime + slap::kFlattenTime, flat, down}});
}

/// Looks at his palm, and shakes it by `shake` on every beat.
Json Inspect(Vec3 shake, float beat, float swelling) {
  constexpr float kSeconds = 5;
  std::vector<ArmKey> keys{{0, kBeforeEyes, kUpright, 175}};
  // The beat must be above 0, or this never ends. A beat of .5 gives nine shakes, the last at 4.7
  // s.
  for (int i = 0; .7f + i * beat < kSeconds; ++i) {
    const float side = i % 2 ? -1 : 1;
    // The twist follows the sideways shake, so .022 rocks the palm 11 degrees either way. A
    // swelling of .25 throbs between about 1.33 and 1.17, and a swelling of 0 keeps the size at 1.
    keys.push_back({.7f + i * beat, kBeforeEyes + shake * side, kUpright, 175 + shake.x * side * 500,
                    1 + swelling * (1 + side / 3)});
  }
  return ArmClip(keys);
}

/// The item shows off, the papers are stacked on it and whirled round, and then they are dealt out.
Json Shuffle() {
  const Vec3 middle(0, slap::kTop, -.6f);
  // The item has shrunk to .9 by 1.95 s, and paper 0 has settled over it by 2.05 s, so it can
  // vanish unseen at 2.15 s.
  Json channels = {
      Channel("RootItem", "scale",
              {{0, Vec3(0)}, {.3f, Vec3(2.1f)}, {.45f, Vec3(1.8f)}, {1.6f, Vec3(1.8f)}, {1.95f, Vec3(.9f)}}),
      Channel("RootItem", "rotation", {{.3f, Vec3(0)}, {.7f, kUp * 30.f}, {1.2f, kUp * -30.f}, {1.6f, Vec3(0)}}),
      {{"path", "RootItem"}, {"property", "active"}, {"keys", {{0, 1}, {2.15, 0}}}}};
  for (int i = 0; i < slap::kPapers; ++i) {
    // Papers 0 to 2 wait in a pile on one side and 3 to 5 on the other, the lowest index of each
    // pile on top.
    const Vec3 waiting((i / 3 ? .19f : -.19f), slap::kTop + .03f * (2 - i % 3), -.33f);
    const Vec3 stacked = middle + kUp * (.03f * i);
    // Stacked from paper 0 up, and dealt from the top down. The last paper settles at 2.55 s, just
    // before the whirl at 2.6 s. A seventh would settle at 2.65 s and put its keys out of order.
    const float stackAt = 1.6f + .1f * i, dealAt = 3.4f + .1f * (slap::kPapers - 1 - i);
    Keys keys{{stackAt, waiting}, {stackAt + .25f, stacked + kUp * .13f}, {stackAt + .45f, stacked}, {2.6f, stacked}};
    for (int swing = 1; swing <= 5; ++swing) {
      // In radians. Papers are about a sixth of a turn apart, which spreads six of them round the
      // ring, and each swing carries them on by 2.
      const float turn = i * 1.05f + swing * 2;
      keys.emplace_back(2.6f + swing * .13f, stacked + Vec3(std::sin(turn) * .17f, 0, .1f + std::cos(turn) * .13f));
    }
    keys.insert(keys.end(), {{dealAt, stacked + Vec3(0, 0, .12f)},
                             {dealAt + .15f, slap::PaperPlace(i) + kUp * .1f},
                             {dealAt + .3f, slap::PaperPlace(i)}});
    channels.push_back(Channel("paper" + std::to_string(i), "position", keys));
  }
  return {{"channels", channels}};
}

const Recipe kClips("Clips/Slap", [](Output& out) {
  Json states;
  // Saves a clip and lists it under the same name, so that the controller's paths match the saved
  // files.
  const auto add = [&](const std::string& state, const Json& clip, float fade) {
    SaveJson(out, "Clips/Slap/" + state, clip);
    states[state] = {{"clip", "Clips/Slap/" + state}, {"fade", fade}};
  };
  add("Away", ArmClip({{0, kAway, kLevel}, {1, kAway, kLevel}}), .5f);
  for (int i = 0; i < slap::kPapers; ++i) add("Slap" + std::to_string(i), SlapAt(i), 0);
  add("Durian", Inspect({.002f, .004f, 0}, .22f, .25f), .35f);
  add("Dung", Inspect({.01f, -.006f, 0}, .5f, 0), .35f);
  add("Cockroach", Inspect({.022f, .008f, 0}, .12f, 0), .35f);
  add("Flour", Inspect({.04f, 0, 0}, .25f, 0), .35f);
  SaveJson(out, "Controllers/Hands/Slap", {{"default", "Away"}, {"states", states}});
  // Not a state of the hand's controller, because it moves the item and the papers instead of the
  // arm.
  SaveJson(out, "Clips/Slap/Shuffle", Shuffle());
});

}  // namespace
}  // namespace nayvo::bake
