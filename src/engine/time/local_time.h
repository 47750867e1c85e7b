#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nayvo {

/// The clock on the player's wall. A moment is in seconds since 1970, with local time read as if it were UTC.
class LocalTime {
 public:
  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;

  /// The form in which moments are stored and reported.
  static constexpr const char* kStampForm = "%Y-%m-%d %H:%M:%S";

  static double Now();
  /// The calendar day of a moment, counted from 1970.
  static std::int64_t Day(double moment);

  /// The patterns are those of `strftime`.
  static std::string Format(double moment, const char* pattern = kStampForm);
  static std::optional<double> Parse(const std::string& text, const char* pattern = kStampForm);

  /// What the local time zone is called outside summer time.
  static std::string StandardZoneName();
};

}  // namespace nayvo
