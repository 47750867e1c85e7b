#pragma once

#include <nlohmann/json_fwd.hpp>

namespace nayvo {

/// Keeps its members in the order they were written. Only sources include the full, slow <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace nayvo
