#pragma once

#include <string>

#include "engine/core/json.h"

namespace nayvo {

/// The JSON object that a service sent; an empty one when it sent anything else.
Json ParseReply(const std::string& text);

/// A member that is a text or a number, as text. Empty when it is missing or of another kind.
std::string MemberText(const Json& object, const char* key);

}  // namespace nayvo
