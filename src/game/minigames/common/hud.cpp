#include "game/minigames/common/hud.h"

#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "framework/common.h"

namespace nayvo {

void Hud::WriteLevelLabel(std::string_view child) const {
  Object& plate = GetObject().Child(child);
  Text* label = plate.GetInChildren<Text>();
  const std::string day = std::to_string(UserData::Single().currLevel() - 1000);
  (label ? *label : plate.Require<Text>()).text = ReplaceAll(Common::GetString("10106"), "{0}", day);
}

}  // namespace nayvo
