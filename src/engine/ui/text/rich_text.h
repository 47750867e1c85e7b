#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nayvo {

/// A text with its tags taken out. Knows <color=#rrggbb> or a colour's name, <link=address>, <i>, <u> and <b>.
/// Anything else between angle brackets is ordinary text, and a tag left open runs to the end.
struct RichText {
  enum class Kind { Color, Link, Italic, Underline, Bold };

  /// A tagged stretch of `plain`, in bytes. Outer spans come before the spans inside them.
  struct Span {
    Kind kind;
    size_t begin = 0;
    size_t end = 0;
    std::string value;
  };

  static RichText Parse(std::string_view tagged);

  std::string plain;
  std::vector<Span> spans;
};

}  // namespace nayvo
