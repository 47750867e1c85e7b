#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/json.h"

namespace nayvo {

/// Reads JSON that the game did not write. Throws an Error that names only the place of a fault, since the text around
/// it may be a key.
Json ParseOutsideJson(std::string_view text);

/// A number without its fraction. Throws for another kind of value, and for a number that no integer holds.
std::int64_t WholeNumberOf(const Json& value);

// Whether a value lies so deep that copying or walking it could overflow the stack. Malformed input is not judged.
bool IsJsonTooDeep(std::string_view text);
bool IsMessagePackTooDeep(std::string_view bytes);

}  // namespace nayvo
