#pragma once

#include <string>
#include <string_view>

namespace nayvo {

/// The standard alphabet, padded with '='.
std::string ToBase64(std::string_view bytes);

/// Throws `std::runtime_error` when the text is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace nayvo
