/*
 * Loads sprites, reads the clock and parses table vectors, with no state kept between calls.
 */
#include "framework/uti.h"

#include "engine/core/text.h"
#include "engine/time/clock.h"

namespace nayvo {

std::shared_ptr<Sprite> Uti::GetSprite(const std::string& path) {
  return Resources::Load<Sprite>("UI/Texture/" + path);
}

double Uti::GetCurrTimeStamp() { return Clock::Wall() + Clock::UtcOffset(); }

Vec3 Uti::GetVector(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ",");
  Vec3 vector;
  for (int axis = 0; axis < 3; ++axis) {
    // The count is checked before `parts[axis]` is read, so "1,2" throws on the first axis instead
    // of reading past the end.
    const std::optional<float> number = parts.size() == 3 ? ParseFloat(Trim(parts[axis])) : std::nullopt;
    if (!number) throw Error("\"{}\" is not three numbers", text);
    vector[axis] = *number;
  }
  return vector;
}

}  // namespace nayvo
