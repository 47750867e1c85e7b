#pragma once

#include <nlohmann/json.hpp>

#include "bake/frame/output.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

/// For templates and controllers that are easier to compute than to write by hand in content/.
namespace nayvo::bake {

inline Json ToJson(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

/// Writes "<path>.json".
inline void SaveJson(Output& out, const std::string& path, const Json& json) {
  out.Write(path + ".json", json.dump(2) + "\n");
}

}  // namespace nayvo::bake
