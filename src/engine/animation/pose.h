#pragma once

#include <map>
#include <tuple>

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace nayvo {

class MeshRenderer;

inline Vec4 ToVector(Quat q) { return {q.x, q.y, q.z, q.w}; }

/// Between two values of a property; rotations take the short way.
Vec4 Blend(AnimationClip::Property property, Vec4 from, Vec4 to, float t);

/// Writes clips onto an object and those below it.
/// What an earlier clip moved and the present one does not is put back as it was found, and then left alone.
class Pose {
 public:
  /// Keeps the last pose written as the one that Apply blends from.
  void Freeze();
  /// Shows the clip at a time, `weight` of the way from the frozen pose. With no clip it shows the rest pose.
  void Apply(Object& root, const std::shared_ptr<const AnimationClip>& clip, float time, float weight = 1);

 private:
  /// One property of one object.
  struct Slot {
    Handle<Object> target;
    Handle<MeshRenderer> renderer;
    AnimationClip::Property property;
    std::string name;
    Vec4 rest, frozen, shown;
    bool stepped = false;
  };

  int SlotFor(Object& root, const AnimationClip::Channel& channel);
  const std::vector<const AnimationClip::Channel*>& Bind(Object& root,
                                                         const std::shared_ptr<const AnimationClip>& clip);
  static Vec4 Read(const Slot& slot);
  static void Write(const Slot& slot, Vec4 value);

  std::vector<Slot> slots_;
  std::map<std::tuple<std::string, AnimationClip::Property, std::string>, int> slotOf_;
  /// For each clip, the channel of each slot that there was when it was bound.
  std::map<std::shared_ptr<const AnimationClip>, std::vector<const AnimationClip::Channel*>> channels_;
};

/// Sends the events that a clip meets on its way from one time up to another, through loops too.
void SendEvents(Object& object, const AnimationClip& clip, bool loops, float from, float to);

}  // namespace nayvo
