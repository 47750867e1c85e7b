/*
 * Turns moments into days and text and back, on local time that has the UTC offset already added.
 */
#include "engine/time/local_time.h"

#include <cmath>
#include <ctime>

#include "engine/time/clock.h"

namespace nayvo {

double LocalTime::Now() { return Clock::Wall() + Clock::UtcOffset(); }

// Floor keeps times before 1970 on their own day: -1 is in day -1, not 0.
std::int64_t LocalTime::Day(double moment) { return static_cast<std::int64_t>(std::floor(moment / kDay)); }

std::string LocalTime::Format(double moment, const char* pattern) {
  const auto seconds = static_cast<std::time_t>(std::floor(moment));
  std::tm parts{};
  // A conversion to local time would add the offset twice.
  gmtime_r(&seconds, &parts);
  char text[128];
  // A result too long for the buffer comes out as an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

std::optional<double> LocalTime::Parse(const std::string& text, const char* pattern) {
  std::tm parts{};
  if (!strptime(text.c_str(), pattern, &parts)) return std::nullopt;
  return static_cast<double>(timegm(&parts));
}

std::string LocalTime::StandardZoneName() {
  tzset();
  return tzname[0];
}

}  // namespace nayvo
