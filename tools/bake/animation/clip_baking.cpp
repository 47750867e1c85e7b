/*
 * Turns a motion into the key frames of an animation clip. The baker first samples the motion into
 * a posture for each key time, then reads every bone and face channel from those same postures.
 * Channels that do not change shrink to a single key, and face parts are switched on and off in
 * steps. The finished channels are moved out, so a baker serves for one bake.
 */
#include "bake/animation/clip_baking.h"

#include <algorithm>

#include "bake/animation/posture.h"

namespace nayvo::bake {
namespace {

using Channel = AnimationClip::Channel;
using Property = AnimationClip::Property;

constexpr float kKeysPerSecond = 30;

class ClipBaker {
 public:
  ClipBaker(const Figure& figure, const Motion& motion) : figure_(figure), skeleton_(figure) {
    // Rounds to whole spans, so that the last key falls on the end of the motion: 1.02 seconds
    // give 31 spans and 32 keys. A motion without length still gets one span, with both keys at
    // time 0.
    const float spans = std::max(1.f, std::round(motion.Duration() * kKeysPerSecond));
    for (float i = 0; i <= spans; ++i) {
      times_.push_back(motion.Duration() * i / spans);
      postures_.emplace_back(figure, skeleton_, motion, times_.back());
    }
  }

  std::vector<Channel> Bake() {
    Add(skeleton_.PathOf(kRoot), Property::Position,
        [&](const Posture& posture) { return Vec4(posture[kRoot](skeleton_[kRoot].position) * figure_.size, 0); });
    for (int bone = 0; bone < kBones; ++bone) AddBone(bone);
    for (const Side side : {Side::Right, Side::Left}) {
      // Both drapes of a side get the same depth, and only along z.
      for (const LimbBone drape : {kUpperDrape, kLowerDrape}) {
        Add(skeleton_.PathOf(BoneOf(side, drape)), Property::Scale,
            [&](const Posture& posture) { return Vec4(1, 1, posture.SkirtDepth(side), 0); });
      }
    }
    AddFace(skeleton_.PathOf(kHead) + "/" + kFaceNode + "/");
    return std::move(channels_);
  }

 private:
  void AddBone(int bone) {
    const int parent = skeleton_[bone].parent;
    // A posture's turn leads away from the bind pose, so the bind rotation is applied first. A
    // bone without a parent is measured against no rotation.
    const auto world = [&](const Posture& posture, int index) {
      return index < 0 ? kNoRotation : posture[index].turn * skeleton_[index].rotation;
    };
    // Keys are relative to the parent, so the parent's rotation is taken out: with a parent at 30
    // degrees and a bone at 50 about the same axis, the key holds 20.
    AddTurn(skeleton_.PathOf(bone), [&](const Posture& p) { return glm::inverse(world(p, parent)) * world(p, bone); });
    if (bone != BoneOf(Side::Right, kClavicle) && bone != BoneOf(Side::Left, kClavicle)) return;

    // The men's clavicles hang from the neck, but must stay where the chest puts them.
    Add(skeleton_.PathOf(bone), Property::Position, [&](const Posture& p) {
      // The offset is measured between the two posed joints, then turned into the parent's axes
      // and scaled to the figure.
      const Vec3 offset = p[bone](skeleton_[bone].position) - p[parent](skeleton_[parent].position);
      return Vec4(glm::inverse(world(p, parent)) * offset * figure_.size, 0);
    });
  }

  void AddFace(const std::string& face) {
    AddTurn(face + kBrowNodes[0], [](const Posture& posture) { return posture.BrowTurn(Side::Right); });
    AddTurn(face + kBrowNodes[1], [](const Posture& posture) { return posture.BrowTurn(Side::Left); });
    AddSwitch(face + kBlushNode, &Face::blush, true);
    // Each shape has a node of its own, and the index is cast to the enum, so the names must stand
    // in the order of its values.
    for (size_t i = 0; i < kEyesNames.size(); ++i) AddSwitch(face + NodeOf(Eyes(i)), &Face::eyes, Eyes(i));
    for (size_t i = 0; i < kMouthNames.size(); ++i) AddSwitch(face + NodeOf(Mouth(i)), &Face::mouth, Mouth(i));
  }

  // Writes a key only where the visibility changes, after a first one at time 0. A shape shown at
  // samples 10 and 11 gets keys at 0, 10 and 12. Without `stepped`, values between such distant
  // keys would be blended.
  template <class T>
  void AddSwitch(const std::string& path, T Face::* feature, T frame) {
    Channel channel{.path = path, .property = Property::Active, .stepped = true};
    for (size_t i = 0; i < times_.size(); ++i) {
      const Vec4 shown(postures_[i].Expression().*feature == frame);
      if (i > 0 && channel.values.back() == shown) continue;
      channel.times.push_back(times_[i]);
      channel.values.push_back(shown);
    }
    channels_.push_back(channel);
  }

  void AddTurn(const std::string& path, const std::function<Quat(const Posture&)>& turnOf) {
    Vec4 previous(0, 0, 0, 1);
    Add(path, Property::Rotation, [&](const Posture& posture) {
      const Quat turn = glm::normalize(turnOf(posture));
      const Vec4 key(turn.x, turn.y, turn.z, turn.w);
      // A quaternion and its negative are the same rotation. Taking the sign nearer to the
      // previous key keeps blending on the short way, and keeps a still bone from looking changed
      // in `Add`. This relies on `Add` asking for the postures once each, in order of time.
      return previous = glm::dot(key, previous) < 0 ? -key : key;
    });
  }

  /// A channel that never changes keeps one key.
  void Add(const std::string& path, Property property, const std::function<Vec4(const Posture&)>& valueOf) {
    Channel channel{.path = path, .property = property, .times = times_};
    for (const Posture& posture : postures_) channel.values.push_back(valueOf(posture));
    // Compares with the first key rather than the one before, so a slow drift is not mistaken for
    // stillness.
    if (std::ranges::all_of(channel.values, [&](Vec4 key) { return glm::distance(key, channel.values[0]) < 1e-4f; })) {
      channel.times.resize(1);
      channel.values.resize(1);
    }
    channels_.push_back(channel);
  }

  // Held by reference, so the figure must outlive the baker.
  const Figure& figure_;
  const Skeleton skeleton_;
  // `times_` and `postures_` run in parallel: the posture at an index belongs to the time at that
  // index.
  std::vector<float> times_;
  std::vector<Posture> postures_;
  std::vector<Channel> channels_;
};

}  // namespace

AnimationClip BakeClip(const Figure& figure, const Motion& motion, const std::string& name) {
  AnimationClip clip{name, motion.Duration(), motion.Loops(), ClipBaker(figure, motion).Bake()};
  for (const Motion::Event& event : motion.Events()) clip.events.push_back({event.time, event.method});
  return clip;
}

}  // namespace nayvo::bake
