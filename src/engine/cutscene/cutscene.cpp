/*
 * Builds a cut-scene from JSON: FromFile reads the tracks, ReadTrack the clips of one, and
 * ReadClip makes the registered kind and lets it load its own fields. RejectUnread comes last at
 * each level, after the known fields have been read.
 */
#include "engine/cutscene/cutscene.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

std::unique_ptr<CutsceneClip> ReadClip(const Fields& fields) {
  auto clip = Registry<CutsceneClip>::Make(fields.Get<std::string>("kind"));
  fields.Read("start", clip->start);
  fields.Read("duration", clip->duration);
  fields.Read("blendIn", clip->blendIn);
  fields.Read("blendOut", clip->blendOut);
  // Comes after the common fields, since a kind may adjust them: MotionClip fills in a duration
  // that is not positive.
  clip->Load(fields);
  fields.RejectUnread();
  return clip;
}

std::unique_ptr<CutsceneTrack> ReadTrack(const Fields& fields) {
  const auto kind = fields.Get<std::string>("kind");
  auto track = kind.empty() ? std::make_unique<CutsceneTrack>() : Registry<CutsceneTrack>::Make(kind);
  fields.Read("binding", track->binding);
  track->Load(fields);
  auto& clips = track->clips;
  for (const Fields& item : fields.Member("clips").value().Items()) clips.push_back(ReadClip(item));
  for (size_t i = 1; i < clips.size(); ++i) {
    // Neighbours in file order are compared. A clip from 0 to 3 followed by one that starts at 2
    // overlaps by 1, which replaces both authored blends.
    const float overlap = clips[i - 1]->End() - clips[i]->start;
    if (overlap > 0) clips[i - 1]->blendOut = clips[i]->blendIn = overlap;
  }
  fields.RejectUnread();
  return track;
}

}  // namespace

float CutsceneClip::WeightAt(float time) const {
  if (time < start || time >= End()) return 0;
  const float rising = blendIn > 0 ? Eased(Ease::InOutSine, (time - start) / blendIn) : 1;
  // With an end at 4 and a blendOut of 2, time 3 feeds 0.5 to the easing.
  return rising * (blendOut > 0 ? Eased(Ease::InOutSine, (End() - time) / blendOut) : 1);
}

std::shared_ptr<Cutscene> Cutscene::FromFile(const ResourceFile& file) {
  const JsonDocument document(file);
  const Fields fields = document.Root();
  auto cutscene = std::make_shared<Cutscene>();
  cutscene->name = Split(file.path, "/").back();
  for (const Fields& item : fields.Member("tracks").value().Items()) {
    for (const auto& clip : cutscene->tracks.emplace_back(ReadTrack(item))->clips) {
      cutscene->duration = std::max(cutscene->duration, clip->End());
    }
  }
  fields.Read("duration", cutscene->duration);
  fields.RejectUnread();
  return cutscene;
}

}  // namespace nayvo
