/*
 * Plays effects from their records and lets callers reach them by key. A play chooses a variant,
 * lets MakeWayForSound refuse it or stop its rivals, loads the clip and stores the new id under
 * the record's key. IdOf turns a key back into that id for the methods that take one. The 3D
 * methods stand apart: they use the sources of a given object and store no id.
 */
#include "engine/scene/object.h"
#include "engine/time/random.h"
#include "host/sound/sound_mutex.h"
#include "host/sound/vk_sound_2d.h"

namespace nayvo {
namespace {

/// By record key: the last effect's id, and the last variant's index.
std::map<std::string, int> s_soundIds;
std::map<std::string, int> s_soundOrderIds;

// A valid index wins over the play mode, and neither it nor "NormalRandom" moves the remembered
// position. Otherwise the first play of a key starts at a random variant and later ones step on
// from the last.
std::string ChooseVariant(const SoundBaseInfo& st, int index) {
  const std::vector<std::string> variants = Split(st.Name, ":");
  const int count = static_cast<int>(variants.size());
  if (count == 1) return variants[0];
  if (index >= 0 && index < count) return variants[index];
  if (st.PlayMode == "NormalRandom") return Random::Pick(variants);

  const auto [last, isFirst] = s_soundOrderIds.try_emplace(st.Key);
  const int step = isFirst                               ? Random::Range(0, count)
                   : st.PlayMode == "NoRepetitionRandom" ? Random::Range(1, count)
                                                         : 1;
  // With three variants and the last index 2, a step of 1 gives (2 + 1) % 3 = 0. Steps of 1 and 2
  // reach the other two variants, so "NoRepetitionRandom" leaves out the step 0, which would
  // repeat.
  last->second = (last->second + step) % count;
  return variants[last->second];
}

int PlayAndRemember(const VkSound2D::Clip& clip, const SoundBaseInfo& st) {
  const int id = VkSound2D::PlayEffect(clip, st);
  // A refused play leaves the key with its earlier effect, which may still be sounding.
  if (id != VkSound2D::kNoEffect) s_soundIds[st.Key] = id;
  return id;
}

// The place in this list is the index that the 3D methods take. The object still owns the sources.
std::vector<AudioSource*> SourcesOf(const Object& object) {
  std::vector<AudioSource*> sources;
  for (const auto& component : object.Components()) {
    if (auto* source = dynamic_cast<AudioSource*>(component.get())) sources.push_back(source);
  }
  return sources;
}

}  // namespace

// The mutex lists are checked before the clip is loaded, so a refused sound costs no load. A
// one-shot answers kNoEffect even when it sounds, and as its key is not stored, other records'
// mutex lists do not see it.
int VkSound2D::PlaySoundEffect(const SoundBaseInfo& st, bool bOneShot, int index) {
  const std::string name = ChooseVariant(st, index);
  if (!MakeWayForSound<VkSound2D>(st.Key, name, st)) return kNoEffect;
  const Clip clip = LoadEffectClip(name);
  if (!bOneShot) return PlayAndRemember(clip, st);
  PlayEffectOneShot(clip, st);
  return kNoEffect;
}

Routine VkSound2D::PlaySoundEffectAsync(SoundBaseInfo st, int index) {
  const std::string name = ChooseVariant(st, index);
  // Loading here gives the warning and an early end for a missing clip; the call below then waits
  // for the decoding.
  if (!MakeWayForSound<VkSound2D>(st.Key, name, st) || !LoadEffectClip(name)) co_return;
  co_await LoadAudioClip(name, [&st](const Clip& clip) { PlayAndRemember(clip, st); });
}

// Effect ids start above 1024, so kNoEffect matches no entry and an unknown key is simply ignored
// by the methods that take an id.
int VkSound2D::IdOf(const std::string& soundKey) {
  const auto found = s_soundIds.find(soundKey);
  return found == s_soundIds.end() ? kNoEffect : found->second;
}

void VkSound2D::PlaySoundEffect3D(Object& object, const SoundBaseInfo& st, float minDis, float maxDis,
                                  int audioSourceIndex) {
  const std::vector<AudioSource*> sources = SourcesOf(object);
  const bool exists = audioSourceIndex >= 0 && audioSourceIndex < std::ssize(sources);
  AudioSource& source = exists ? *sources[audioSourceIndex] : object.Add<AudioSource>();
  // The variant is picked at random whatever the play mode, and the volume is set directly,
  // without the record's fades.
  SwapClip(source, LoadAudioClip(Random::Pick(Split(st.Name, ":"))));
  source.loop = st.IsLoop;
  source.volume = st.Volume;
  source.rolloff = {minDis, maxDis};
  source.PlayDelayed(st.Delay);
}

void VkSound2D::StopSoundEffect3D(Object& object, int audioSourceIndex) {
  const std::vector<AudioSource*> sources = SourcesOf(object);
  // An index without a source matches nothing, so nothing is stopped.
  for (int i = 0; i < std::ssize(sources); ++i) {
    if (audioSourceIndex == -1 || audioSourceIndex == i) sources[i]->Stop();
  }
}

}  // namespace nayvo
