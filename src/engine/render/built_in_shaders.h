#pragma once

#include <string_view>

namespace nayvo {

/// The source of a shader that the renderer cannot do without, or null. They are compiled in, not resources,
/// because the baker draws with them while it is still making the resources.
const char* BuiltInShader(std::string_view name);

}  // namespace nayvo
