#pragma once

#include <string>
#include <string_view>

namespace nayvo {

/// How a text is laid out as bytes. Inside the game every text is UTF-8.
enum class TextEncoding { Utf8, Ascii };

/// The text's bytes in the encoding. In ASCII every other character becomes one '?'.
std::string EncodeText(std::string_view text, TextEncoding encoding);

/// The text that the bytes spell, without a byte-order mark. In ASCII every other byte becomes '?'.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace nayvo
