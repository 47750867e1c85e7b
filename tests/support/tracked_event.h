#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace nayvo::test {

/// An event of a tracking post, as "name(v1 v2)".
inline std::string DescribeEvent(const Json& event) {
  std::vector<std::string> values;
  for (int i = 1; event.contains("v" + std::to_string(i)); ++i) values.push_back(event["v" + std::to_string(i)]);
  return event["$action"].get<std::string>() + "(" + Join(values, " ") + ")";
}

}  // namespace nayvo::test
