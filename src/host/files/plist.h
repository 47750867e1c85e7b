#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace nayvo {

/// Reads an XML or binary property list into the JSON value of the same shape. Dates and data read as null.
/// Throws `std::runtime_error` when the bytes are not a property list.
Json ParsePlist(std::string_view bytes);

}  // namespace nayvo
