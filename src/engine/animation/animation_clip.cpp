/*
 * Loads clips and samples their channels. For JSON, ReadChannel stores each value as a Vec4 and
 * cuts curved stretches into straight ones, and Validate then checks the key order that the search
 * in Sample depends on. A model's clip is handed out as the model made it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/pose.h"
#include "engine/resources/model.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

using Channel = AnimationClip::Channel;
using Property = AnimationClip::Property;

Vec4 ValueOf(const Fields& value, Property property) {
  if (property == Property::Material || property == Property::BlendShape) return value.As<Vec4>();
  if (property == Property::Active) return Vec4(value.IsNumber() ? value.As<float>() : value.As<bool>());
  return {value.As<Vec3>(), 0};
}

void AddKey(Channel& channel, float time, Vec4 value) {
  channel.times.push_back(time);
  // Rotations arrive as Euler angles and become quaternions only here, after the blending, so two
  // keys a full turn apart really turn instead of standing still.
  channel.values.push_back(channel.property == Property::Rotation ? ToVector(FromEuler(value)) : value);
}

/// Eases and Euler turns are cut into short straight pieces, so sampling stays one simple case.
Channel ReadChannel(const Fields& fields) {
  constexpr float kPiecesPerSecond = 40;
  Channel channel;
  fields.Read("path", channel.path);
  fields.Read("property", channel.property, {"position", "rotation", "scale", "blendShape", "active", "material"});
  fields.Read("name", channel.name);
  channel.stepped = fields.Get("stepped", channel.property == Property::Active);
  const Ease ease = fields.Get("ease", Ease::Linear);
  // Stepped channels need no pieces, as they never blend. Rotation is cut even when its ease is
  // linear, because its angles are blended rather than its quaternions.
  const bool curved = !channel.stepped && (ease != Ease::Linear || channel.property == Property::Rotation);
  Vec4 last(0);
  for (const Fields& key : fields.Member("keys").value().Items()) {
    const std::vector<Fields> pair = key.Items();
    const auto time = pair.at(0).As<float>();
    const Vec4 value = ValueOf(pair.at(1), channel.property);
    // The first key measures from itself, so it gets no pieces and the zero in last is never
    // blended in.
    const float lastTime = channel.times.empty() ? time : channel.times.back();
    // Keys half a second apart give 20 pieces: 19 added keys and the key itself. The limit applies
    // before the cast, so a huge gap cannot overflow the int. A negative gap adds nothing and is
    // left for Validate to refuse.
    const int pieces = curved ? static_cast<int>(std::min((time - lastTime) * kPiecesPerSecond, 1000.f)) : 0;
    for (int i = 1; i < pieces; ++i) {
      const float t = static_cast<float>(i) / pieces;
      AddKey(channel, Lerp(lastTime, time, t), Lerp(last, value, Eased(ease, t)));
    }
    // last keeps the value as written, with angles still as angles, for the next blend.
    AddKey(channel, time, last = value);
  }
  fields.RejectUnread();
  return channel;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromFile(const ResourceFile& file) {
  if (file.extension == ".glb") {
    const std::shared_ptr<Model> model = Model::FromFile(file);
    if (model->clips.empty()) throw Error("it has no clip");
    return model->clips.front();
  }
  auto clip = std::make_shared<AnimationClip>(JsonDocument(file).Root().As<AnimationClip>());
  clip->name = file.path;
  clip->Validate();
  return clip;
}

void AnimationClip::Event::Load(const Fields& fields) {
  fields.Read("time", time);
  fields.Read("method", method);
  fields.Read("argument", argument);
}

void AnimationClip::Load(const Fields& fields) {
  fields.Read("duration", duration);
  fields.Read("loops", loops);
  fields.Read("events", events);
  if (const auto list = fields.Member("channels")) {
    for (const Fields& channel : list->Items()) channels.push_back(ReadChannel(channel));
  }
}

void AnimationClip::Validate() {
  float end = 0;
  for (const Channel& channel : channels) {
    // Equal times count as sorted, which allows a sudden jump between two keys.
    if (channel.times.empty() || channel.times.size() != channel.values.size() ||
        !std::is_sorted(channel.times.begin(), channel.times.end())) {
      throw Error("the keys of \"{}\" are missing or out of order", channel.path);
    }
    end = std::max(end, channel.times.back());
  }
  // A given duration stands even if keys lie beyond it.
  if (duration <= 0) duration = end;
}

Vec4 AnimationClip::Channel::Sample(float time) const {
  // Finds the first key later than the time. With keys at 0, 1 and 2, time 1 gives index 2, so the
  // blend starts at key 1. Of keys with equal times the last one counts, and the division below
  // never has a zero divisor.
  const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size() || stepped) return values[next - 1];
  return Blend(property, values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

}  // namespace nayvo
