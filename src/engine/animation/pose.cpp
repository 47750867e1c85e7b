/*
 * Poses objects from clips by way of slots, one for each animated property of an object. Apply has
 * Bind match the clip's channels to slots, making new ones through SlotFor, and then samples,
 * blends and writes slot by slot. A slot remembers the value found before it was first written,
 * the value frozen for blending and the value last shown. SendEvents works apart from the slots,
 * on the clip and a span of time alone.
 */
#include "engine/animation/pose.h"

#include "engine/render/mesh_renderer.h"

namespace nayvo {

using Property = AnimationClip::Property;

Vec4 Blend(Property property, Vec4 from, Vec4 to, float t) {
  if (property != Property::Rotation) return Lerp(from, to, t);
  // A quaternion and its negative are the same rotation, so one of them is flipped when the two
  // lie more than a quarter turn apart as vectors. Mixing shortens the result, hence the
  // normalize.
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

void Pose::Freeze() {
  for (Slot& slot : slots_) slot.frozen = slot.shown;
}

int Pose::SlotFor(Object& root, const AnimationClip::Channel& channel) {
  // The -1 put in first stays if the object, its renderer or the blend shape is missing, so later
  // clips with the same channel skip it without searching again.
  const auto [entry, isNew] = slotOf_.try_emplace({channel.path, channel.property, channel.name}, -1);
  Object* target = isNew ? root.Find(channel.path) : nullptr;
  if (!target) return entry->second;
  Slot slot{target, target->Get<MeshRenderer>(), channel.property, channel.name};
  const bool needsRenderer = channel.property == Property::BlendShape || channel.property == Property::Material;
  if (needsRenderer && !slot.renderer) return -1;
  if (channel.property == Property::BlendShape && slot.renderer->BlendShapeIndex(channel.name) < 0) return -1;
  // The rest value has to be read before the slot is first written, or an animated value would be
  // taken for the resting one.
  slot.rest = slot.frozen = slot.shown = Read(slot);
  slots_.push_back(slot);
  return entry->second = static_cast<int>(slots_.size()) - 1;
}

const std::vector<const AnimationClip::Channel*>& Pose::Bind(Object& root,
                                                             const std::shared_ptr<const AnimationClip>& clip) {
  // The map's key shares ownership of the clip, which keeps the channel pointers stored below
  // valid. A null clip gets an empty list, which sends every slot back to rest.
  const auto [entry, isNew] = channels_.try_emplace(clip);
  if (!isNew || !clip) return entry->second;
  for (const AnimationClip::Channel& channel : clip->channels) {
    const int slot = SlotFor(root, channel);
    // SlotFor may have added a slot. Clips bound later can add more, so a list may be shorter than
    // slots_, and Apply checks for that.
    entry->second.resize(slots_.size());
    if (slot >= 0) entry->second[slot] = &channel;
  }
  return entry->second;
}

void Pose::Apply(Object& root, const std::shared_ptr<const AnimationClip>& clip, float time, float weight) {
  const auto& channels = Bind(root, clip);
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    const AnimationClip::Channel* channel = i < channels.size() ? channels[i] : nullptr;
    if (!slot.target || (!channel && slot.shown == slot.rest)) continue;
    // A slot without a channel keeps the setting of its last one, so a stepped value also returns
    // to rest in one step.
    if (channel) slot.stepped = channel->stepped || slot.property == Property::Active;
    const Vec4 value = channel ? channel->Sample(time) : slot.rest;
    // Stepped values switch halfway: a weight of 0.4 rounds to 0 and shows the frozen value, 0.5
    // rounds to 1 and shows the new one.
    const float share = slot.stepped ? std::round(weight) : weight;
    // At full weight the value is taken exactly, without rounding errors from a blend, so that a
    // slot back at rest compares equal to it and is skipped from then on.
    slot.shown = share >= 1 ? value : Blend(slot.property, slot.frozen, value, share);
    Write(slot, slot.shown);
  }
}

Vec4 Pose::Read(const Slot& slot) {
  switch (slot.property) {
    case Property::Position: return {slot.target->LocalPosition(), 0};
    case Property::Rotation: return ToVector(slot.target->LocalRotation());
    case Property::Scale: return {slot.target->LocalScale(), 0};
    case Property::Active: return Vec4(slot.target->IsActive());
    case Property::BlendShape: return Vec4(slot.renderer->BlendWeight(slot.renderer->BlendShapeIndex(slot.name)));
    case Property::Material: break;
  }
  const Vec4 unset = slot.name == "_Color" ? kWhite : slot.name == "_MainRect" ? Vec4(1, 1, 0, 0) : Vec4(0);
  // The first material speaks for all of them here, while Write sets the value on each.
  return slot.renderer->materials.at(0).GetVector(slot.name, unset);
}

void Pose::Write(const Slot& slot, Vec4 value) {
  switch (slot.property) {
    case Property::Position: return slot.target->SetLocalPosition(value);
    // The constructor takes w first, whereas ToVector puts it last.
    case Property::Rotation: return slot.target->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
    case Property::Scale: return slot.target->SetLocalScale(value);
    case Property::Active: return slot.target->SetActive(value.x > 0.5f);
    case Property::BlendShape: return slot.renderer->SetBlendWeight(slot.renderer->BlendShapeIndex(slot.name), value.x);
    case Property::Material:
      for (Material& material : slot.renderer->materials) material.SetVector(slot.name, value);
  }
}

void SendEvents(Object& object, const AnimationClip& clip, bool loops, float from, float to) {
  for (const AnimationClip::Event& event : clip.events) {
    // Finds the first lap in which the event is not yet behind. With a duration of 2, an event at
    // 0.5 and a move from 3.9 to 4.6, ceil(1.7) gives 2 laps, so it is due at 4.5 and is sent.
    const float laps = loops && clip.duration > 0 ? std::max(0.f, std::ceil((from - event.time) / clip.duration)) : 0;
    const float due = event.time + laps * clip.duration;
    // The start counts and the end does not, so an event right on the border of two frames is sent
    // once.
    if (due >= from && due < to) object.SendMessage(event.method, event.argument);
  }
}

}  // namespace nayvo
