// The player's arm in the bottle game, and its clips.

#include "bake/kit/kit.h"
#include "bake/party/keyed_clips.h"
#include "bake/party/player_arm.h"
#include "bake/shake/shake_plan.h"

namespace nayvo::bake {
namespace {

/// In hand space: where the fingers begin to curl, and how far from them the bottle's axis is.
constexpr float kKnuckles = .066f, kCurl = .036f;
/// He is near the camera, and a little larger than life so that his fingers go round the bottle.
constexpr float kSize = 1.2f;

Vec3 Curled(Vec3 point) {
  // The thumb closes round the near side.
  const float thumb = Ramp(.03f, .085f, -point.x) * (1 - Ramp(.085f, .11f, point.y));
  point += Vec3(.035f, -.025f, .06f) * thumb;
  if (point.y < kKnuckles) return point;
  const float angle = (point.y - kKnuckles) / kCurl, radius = kCurl - point.z;
  return {point.x, kKnuckles + radius * std::sin(angle), kCurl - radius * std::cos(angle)};
}

/// The node "Grip" stands upright where the bottle goes, and carries the arm.
Prop ShakingArm() {
  const Vec3 fingers = glm::normalize(Vec3(-1, -.1f, .8f));
  const Vec3 palm = glm::normalize(glm::cross(fingers, kUp));
  Prop arm = PlayerArm().children.front();
  arm.rotation = LookRotation(palm, fingers);
  arm.position = arm.rotation * Vec3(0, -kKnuckles, -kCurl) * kSize;
  arm.scale = Vec3(kSize);
  arm.children.front().morphs.push_back({"Curl", Curled});
  Prop model;
  model.Child("Grip").Child(arm);
  return model;
}

struct GripKey {
  float time;
  Vec3 place;
  Vec3 tilt{0};
  float curl = 1;
};

Json GripClip(const std::vector<GripKey>& moments, bool loops = false) {
  Keys places, tilts;
  Json curls = Json::array();
  for (const GripKey& key : moments) {
    places.emplace_back(key.time, key.place);
    tilts.emplace_back(key.time, key.tilt);
    curls.push_back({key.time, key.curl});
  }
  const Json curling = {{"path", "Grip/Arm/Hand"}, {"property", "blendShape"}, {"name", "Curl"}, {"keys", curls}};
  return {{"loops", loops},
          {"channels", {Channel("Grip", "position", places), Channel("Grip", "rotation", tilts), curling}}};
}

const Recipe kArm("Props/Shake/Arm", [](Output& out) {
  using shake::kMiddle, shake::kNear;
  SaveModel(out, "Props/Shake/Arm", ShakingArm());
  const auto save = [&](const std::string& name, const Json& clip) { SaveJson(out, "Clips/Shake/" + name, clip); };
  const Vec3 carried = (kMiddle + kNear) / 2.f + kUp * .07f;
  // His open hand waits just beside the coaster, so that the bottle hardly moves as it changes hands.
  const Vec3 beside = kMiddle + Vec3(.07f, .005f, -.02f);
  save("Wait",
       GripClip({{0, beside, {}, .15f}, {.7f, beside + kUp * .008f, {}, .35f}, {1.4f, beside, {}, .15f}}, true));
  save("Take", GripClip({{0, kMiddle, {}, .5f}, {.2f, kMiddle}, {.55f, carried, {0, 0, -6}}, {.9f, kNear}}));
  save("Hold", GripClip({{0, kNear}, {1, kNear}}, true));
  save("Up",
       GripClip({{0, kNear + Vec3(.015f, .12f, 0), {-3, 0, -7}}, {.1f, kNear + Vec3(.02f, .15f, 0), {-4, 0, -10}}}));
  save("Down", GripClip({{0, kNear + kUp * .04f, {3, 0, 4}}, {.1f, kNear + kUp * .015f, {4, 0, 7}}}));
  save("Give", GripClip({{0, kNear},
                         {.22f, carried, {0, 0, 5}},
                         {shake::kGiveTime - .05f, kMiddle},
                         {shake::kGiveTime, kMiddle},
                         {.8f, beside, {}, .15f}}));
});

}  // namespace
}  // namespace nayvo::bake
