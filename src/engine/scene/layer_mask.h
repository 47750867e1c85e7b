#pragma once

#include <cstdint>

#include "engine/scene/fields.h"

namespace nayvo {

/// Reads a mask of layers that a template writes as a list of their numbers.
inline void ReadLayerMask(const Fields& fields, std::string_view key, uint32_t& mask) {
  if (!fields.Has(key)) return;
  mask = 0;
  for (const int layer : fields.Get<std::vector<int>>(key)) mask |= 1u << (layer & 31);
}

}  // namespace nayvo
