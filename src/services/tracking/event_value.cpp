#include "services/tracking/event_value.h"

#include <fmt/core.h>

namespace nayvo {

EventValue::EventValue(int number) : text(std::to_string(number)) {}
EventValue::EventValue(float number) : text(fmt::format("{:.7G}", number)) {}
EventValue::EventValue(double number) : text(fmt::format("{:.15G}", number)) {}

}  // namespace nayvo
