#pragma once

#include "bake/kit/json.h"

namespace nayvo::bake {

using Keys = std::vector<std::pair<float, Vec3>>;

/// A channel of a JSON clip, which eases from key to key.
inline Json Channel(const std::string& path, const char* property, const Keys& keys) {
  Json list = Json::array();
  for (const auto& [time, value] : keys) list.push_back({time, ToJson(value)});
  return {{"path", path}, {"property", property}, {"ease", "InOutSine"}, {"keys", list}};
}

}  // namespace nayvo::bake
