#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace nayvo {

class Fields;

/// Keyed changes to an object and those below it. As a resource it is hand-written JSON, or a model's first clip.
struct AnimationClip {
  static constexpr std::array kExtensions{".json", ".glb"};
  static std::shared_ptr<AnimationClip> FromFile(const ResourceFile& file);

  enum class Property {
    Position,
    /// A quaternion as x, y, z, w.
    Rotation,
    Scale,
    /// The weight, from 0 to 1, of the renderer's blend shape `name`.
    BlendShape,
    /// Shown above 0.5.
    Active,
    /// The property `name` of all the renderer's materials.
    Material,
  };

  struct Channel {
    /// The path below the animated object; "" is that object. A channel whose target is absent is skipped.
    std::string path;
    Property property = Property::Position;
    std::string name;
    /// Holds each key instead of blending to the next, in cross-fades too.
    bool stepped = false;
    std::vector<float> times;
    std::vector<Vec4> values;

    Vec4 Sample(float time) const;
  };

  /// A message to the animated object (Object::SendMessage).
  struct Event {
    float time = 0;
    std::string method;
    std::string argument;

    void Load(const Fields& fields);
  };

  std::string name;
  float duration = 0;
  bool loops = false;
  std::vector<Channel> channels;
  std::vector<Event> events;

  /// Adds the channels and events of the JSON form.
  void Load(const Fields& fields);
  /// Throws for a channel that cannot be sampled. A duration of 0 becomes the time of the last key.
  void Validate();
};

}  // namespace nayvo
