/*
 * Translates a clip into a glTF animation, with its values in the shared buffer. Position,
 * rotation and scale channels become glTF channels, each with a sampler of its own. The remaining
 * properties, the events, the looping and the duration go into the extras as plain values.
 * Positions and rotations are mirrored in x to match the nodes and meshes.
 */
#include "bake/kit/glb_animation.h"

#include <stdexcept>

namespace nayvo::bake {
namespace {

using Channel = AnimationClip::Channel;
using Property = AnimationClip::Property;
using tinygltf::Value;

// Both lists are indexed by the number of a `Property`, so they must follow its order. The length
// of this one also decides which channels go to glTF and which to the extras.
constexpr std::array kGlbPaths = {"translation", "rotation", "scale"};
constexpr std::array kPropertyNames = {"position", "rotation", "scale", "blendShape", "active", "material"};

// Throws for an unknown path, since a glTF channel needs a node index.
int NodeAt(const Model& model, const std::string& path) {
  for (int node = 0; node < std::ssize(model.nodes); ++node) {
    if (model.PathOf(node) == path) return node;
  }
  throw std::runtime_error("a clip moves the missing node " + path);
}

int AddValues(const Channel& channel, GlbBuffer& buffer) {
  if (channel.property == Property::Rotation) {
    std::vector<Vec4> rotations;
    for (const Vec4 value : channel.values) rotations.push_back(MirrorRotation(value));
    return buffer.Add(rotations, TINYGLTF_TYPE_VEC4);
  }
  std::vector<Vec3> vectors;
  for (const Vec3 value : channel.values) {
    // Scales stay as they are, because a stretch along x is the same on either side of the mirror.
    vectors.push_back(channel.property == Property::Position ? MirrorPoint(value) : value);
  }
  return buffer.Add(vectors, TINYGLTF_TYPE_VEC3);
}

// A key is a pair of time and value: [.5, 1] for most properties, but [.5, [1, 0, 0, 1]] for a
// material, which needs all four numbers. `values` must have an entry for each time. The path is
// stored without a check that the node exists.
Value ExtraChannel(const Channel& channel) {
  Value::Array keys;
  for (size_t i = 0; i < channel.times.size(); ++i) {
    const Vec4 value = channel.values[i];
    const Value all(Value::Array{Value(value.x), Value(value.y), Value(value.z), Value(value.w)});
    keys.emplace_back(
        Value::Array{Value(channel.times[i]), channel.property == Property::Material ? all : Value(value.x)});
  }
  return Value(Value::Object{{"path", Value(channel.path)},
                             {"property", Value(std::string(kPropertyNames[static_cast<int>(channel.property)]))},
                             {"name", Value(channel.name)},
                             {"stepped", Value(channel.stepped)},
                             {"keys", Value(keys)}});
}

Value ExtraEvent(const AnimationClip::Event& event) {
  return Value(
      Value::Object{{"time", Value(event.time)}, {"method", Value(event.method)}, {"argument", Value(event.argument)}});
}

}  // namespace

tinygltf::Animation GlbAnimation(const Model& model, const AnimationClip& clip, GlbBuffer& buffer) {
  tinygltf::Animation animation;
  animation.name = clip.name;
  Value::Array extraChannels;
  // Channels with exactly the same key times share one accessor for them.
  std::map<std::vector<float>, int> timelines;
  for (const Channel& channel : clip.channels) {
    const size_t property = static_cast<size_t>(channel.property);
    if (property >= kGlbPaths.size()) {
      extraChannels.push_back(ExtraChannel(channel));
      continue;
    }
    tinygltf::AnimationChannel& target = animation.channels.emplace_back();
    // Taken before the sampler is added below, so the count is the new sampler's index.
    target.sampler = static_cast<int>(animation.samplers.size());
    target.target_node = NodeAt(model, channel.path);
    target.target_path = kGlbPaths[property];
    // `AddTimes` reads the first and last time, so a channel that gets here must have at least one
    // key.
    if (!timelines.contains(channel.times)) timelines[channel.times] = buffer.AddTimes(channel.times);
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = timelines[channel.times];
    sampler.output = AddValues(channel, buffer);
    sampler.interpolation = channel.stepped ? "STEP" : "LINEAR";
  }

  Value::Array events;
  for (const AnimationClip::Event& event : clip.events) events.push_back(ExtraEvent(event));
  Value::Object extras{{"loops", Value(clip.loops)}, {"duration", Value(clip.duration)}};
  // Events and extra channels are written only when there are some, while looping and duration are
  // there for every clip.
  if (!events.empty()) extras["events"] = Value(events);
  if (!extraChannels.empty()) extras["channels"] = Value(extraChannels);
  animation.extras = Value(extras);
  return animation;
}

}  // namespace nayvo::bake
