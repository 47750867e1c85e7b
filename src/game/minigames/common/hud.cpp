/*
 * Fills the "{0}" of a localised text with the day.
 */
#include "game/minigames/common/hud.h"

#include "data/define.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "framework/common.h"

namespace nayvo {

void Hud::WriteLevelLabel(Object& plate) {
  Text* label = plate.GetInChildren<Text>();
  // The first level is day 1, and two levels later it is day 3.
  const std::string day = std::to_string(UserData::Single().currLevel() - Define::kFirstLevel + 1);
  (label ? *label : plate.Require<Text>()).text = ReplaceAll(Common::GetString("10106"), "{0}", day);
}

}  // namespace nayvo
