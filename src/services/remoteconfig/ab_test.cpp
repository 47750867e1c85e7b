#include "services/remoteconfig/ab_test.h"

#include <charconv>
#include <optional>

#include "engine/io/preferences.h"
#include "framework/common.h"
#include "host/bridge/qz_native.h"

namespace nayvo {
namespace {

constexpr size_t kIdentifierDigits = 6;

/// The last digits of the device identifier; 0 when they are not hexadecimal.
int DeviceNumber() {
  const std::string id = QzNative::Instance().GetDeviceUID();
  const char* end = id.data() + id.size();
  unsigned number = 0;
  std::from_chars(end - std::min(id.size(), kIdentifierDigits), end, number, 16);
  return static_cast<int>(number);
}

std::optional<int> ChooseGroup(const std::vector<float>& table) {
  if (!AbTest::IsGrouping()) return 0;
  const bool equalGroups = table.size() == 1 && table[0] >= 1;
  const int groupCount = static_cast<int>(equalGroups ? table[0] : table.size());
  if (Preferences::GetInt(AbTest::ABTESTSIGN) == 0) return groupCount;
  if (equalGroups) return DeviceNumber() % groupCount;

  const float share = static_cast<float>(DeviceNumber() % 100) * 0.01f;
  float sum = 0;
  for (int group = 0; group < groupCount; ++group) {
    sum += table[group];
    if (share <= sum) return group;
  }
  return std::nullopt;
}

}  // namespace

void AbTest::InstallInit() {
  if (IsOpenABTest) Preferences::SetInt(ABTESTSIGN, 1);
}

void AbTest::LoginInit() {
  if (!IsOpenABTest || !ABTYPE.empty()) return;
  if (const auto group = ChooseGroup(GroupNumProbability)) {
    ABTYPE = ASCIIToChar(a_ASCII + *group);
    confVersion = std::to_string(*group);
  }
}

bool AbTest::IsGrouping() { return !Common::IsAuditPackage(); }

std::string AbTest::ASCIIToChar(int code) {
  return {static_cast<char>(code >= a_ASCII && code <= z_ASCII ? code : a_ASCII)};
}

}  // namespace nayvo
