/*
 * Reads a usual look and a list of others, and picks the one to show by the start of a text id.
 */
#include "framework/ui/speaker_looks.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(SpeakerLooks);

void SpeakerLooks::Look::Load(const Fields& fields) {
  fields.Read("body", body);
  fields.Read("lines", lines);
}

void SpeakerLooks::Load(const Fields& fields) {
  fields.Read("usual", usual_);
  fields.Read("others", others_);
}

void SpeakerLooks::DressFor(const std::string& textId) {
  // An entry of 12 matches the ids 12 and 1204, but not 312.
  const auto names = [&](const std::string& line) { return textId.starts_with(line); };
  const auto speaker =
      std::ranges::find_if(others_, [&](const Look& look) { return std::ranges::any_of(look.lines, names); });
  usual_->SetActive(speaker == others_.end());
  // Comparing with the one found keeps later looks hidden even when they match too.
  for (auto look = others_.begin(); look != others_.end(); ++look) look->body->SetActive(look == speaker);
}

}  // namespace nayvo
