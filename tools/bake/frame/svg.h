#pragma once

#include <string>
#include <string_view>

namespace nayvo::bake {

/// The bytes of a PNG of the drawing, at its own width and height. Links are followed from the absolute path `file`,
/// if one is given. Throws when the drawing is malformed or states no size.
std::string SvgToPng(std::string_view svg, const std::string& file = {});

}  // namespace nayvo::bake
