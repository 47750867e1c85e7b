#pragma once

#include <array>
#include <string>

namespace nayvo {

/// Her secret yes or no in the two food games, which leans on how the level's earlier rounds went, and her lines.
class YesNoModel {
 public:
  /// Her decision, and then the other half of the outcome.
  enum class STA { NONE, NpcY_Y, NpcY_N, NpcN_Y, NpcN_N };

  /// 0 before the first round, then -1 after a yes and 1 after a no.
  int param_a = 0;
  STA recordState = STA::NONE;
  /// How often `recordState` has repeated.
  int staCnt = 1;

  bool GetNpcSelect() const;
  void Record(bool answer, bool npcSelectYes, bool secondHalf);

  /// Picks an exchange from a talk row and gives its first line. With 0, gives the second line of the last pick.
  std::string GetTalkId(int talkId);

 private:
  bool DecideOnStreak() const;
  bool DecideByTendency() const;

  std::array<std::string, 2> talkGroup;
};

/// 1 to 4, for yes to a treat, yes to something nasty, no to a treat and no to something nasty.
inline int OutcomeNumber(bool yes, bool edible) { return (yes ? 1 : 3) + (edible ? 0 : 1); }

}  // namespace nayvo
