/*
 * Decides her hidden yes or no from what Record has stored. While param_a is 0 it is a coin toss.
 * From the third equal outcome in a row a table of percentages decides, and otherwise a weighted
 * draw does.
 */
#include "game/minigames/yes_no/yes_no_model.h"

#include <algorithm>

#include "data/define.h"
#include "engine/core/text.h"
#include "engine/time/random.h"
#include "game/minigames/common/level_tools.h"

namespace nayvo {

bool YesNoModel::GetNpcSelect() const {
  if (param_a == 0) return Random::Range(0, 2) == 1;
  return staCnt > 1 ? DecideOnStreak() : DecideByTendency();
}

bool YesNoModel::DecideOnStreak() const {
  constexpr std::array kNames{"NONE", "NpcY_Y", "NpcY_N", "NpcN_Y", "NpcN_N"};
  const std::string name = kNames.at(static_cast<size_t>(recordState));
  const auto& percents = Define::gai.at(name);
  // staCnt is at least 2 here, so the third equal outcome reads entry 0. Streaks longer than the
  // table stay on its last entry.
  const int percent = percents[std::min<size_t>(staCnt - 2, percents.size() - 1)];
  const int draw = Random::Range(1, 101);
  // The percentage is for repeating her last decision, so the test turns round after a no: at 70,
  // a draw of 80 gives no after NpcY and yes after NpcN.
  return name.starts_with("NpcY") ? draw < percent : draw > percent;
}

bool YesNoModel::DecideByTendency() const {
  struct Tendency {
    float bias, weight;
  };
  constexpr Tendency kTendencies[] = {{10, 1.5f}, {0, 0.5f}, {-10, 1}, {0, -1.5f}};
  const Tendency tendency = Random::Pick(kTendencies);
  // With param_a at 1 the first tendency gives 10 + 37.5, cut to 47, so a yes needs a draw of 97
  // or more. At -1 it gives -27, and 23 is enough.
  const int lean = static_cast<int>(tendency.bias + tendency.weight * 25 * param_a);
  return Random::Range(0, 100) >= std::clamp(lean, -49, 49) + 50;
}

void YesNoModel::Record(bool answer, bool npcSelectYes, bool secondHalf) {
  param_a = answer ? -1 : 1;
  const auto state = static_cast<STA>(OutcomeNumber(npcSelectYes, secondHalf));
  // Counts repeats, not outcomes: a new outcome starts at 0, and its third time in a row makes 2.
  staCnt = state == recordState ? staCnt + 1 : 0;
  recordState = state;
}

std::string YesNoModel::GetTalkId(int talkId) {
  if (talkId <= 0) return talkGroup[1];
  const std::vector<std::string> lines = Split(PickTalk(std::to_string(talkId)), "#");
  std::copy_n(lines.begin(), std::min(lines.size(), talkGroup.size()), talkGroup.begin());
  return talkGroup[0];
}

}  // namespace nayvo
