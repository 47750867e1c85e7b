#pragma once

#include <string>

#include "engine/io/folders.h"

namespace nayvo {

/// The two folders that the asset-delivery code builds its paths from.
class Platform {
 public:
  static std::string STREAMING_ASSETS_PATH() { return Folders::StreamingAssets(); }
  static std::string PERSISTENT_DATA_PATH() { return Folders::Data(); }
};

}  // namespace nayvo
