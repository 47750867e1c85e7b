#pragma once

#include <string>
#include <vector>

namespace nayvo {

/// Puts the player into an experiment group by the device identifier. It does nothing until it is switched on.
class AbTest {
 public:
  /// The preference that marks an install made while grouping was on.
  static constexpr const char* ABTESTSIGN = "A_BTEST1.0.0";
  static constexpr int a_ASCII = 'a';
  static constexpr int z_ASCII = 'z';

  static inline bool IsOpenABTest = false;
  /// Either one entry of 1 or more, the number of equal groups, or each group's share.
  static inline std::vector<float> GroupNumProbability = {1};
  /// The group's letter and its index in decimal; empty until a group is chosen.
  static inline std::string ABTYPE;
  static inline std::string confVersion;

  static void InstallInit();
  /// Chooses the group, once a run. Players from before the experiment get the group after the last one.
  static void LoginInit();

  /// Audit builds stay in the first group.
  static bool IsGrouping();
  /// "a" for a code that is no small letter.
  static std::string ASCIIToChar(int code);
};

}  // namespace nayvo
