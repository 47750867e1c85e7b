#pragma once

#include <string>
#include <vector>

namespace nayvo {

/// One value of a tracking event, as the text that travels. Fractions always use ".".
struct EventValue {
  EventValue() = default;
  EventValue(int number);
  EventValue(float number);
  EventValue(double number);
  EventValue(std::string words) : text(std::move(words)) {}
  EventValue(const char* words) : text(words) {}

  std::string text;
};

using EventValues = std::vector<EventValue>;

/// An event that waits for the tracking client to be initialised.
struct EventParams {
  std::string key;
  EventValues param;
};

}  // namespace nayvo
