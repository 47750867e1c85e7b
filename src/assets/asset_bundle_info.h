#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nayvo {

/// What the manifest says of one bundle.
struct AssetBundleInfo {
  std::string assetBundleName{};
  /// Relative to the game's bundle folder.
  std::string fileName{};
  /// In lower case.
  std::vector<std::string> assets{};
  std::vector<std::string> scenes{};
  /// The names, or file names, of the bundles that it needs directly.
  std::vector<std::string> dependencies{};
  std::uint32_t crc = 0;
  /// 0 when it is not known.
  std::int64_t size = 0;
  bool isPreload = false;

  std::string ToString() const {
    return fmt::format("\n{}\nsize: {}\ncrc : {:X}\nPreload: {}", assetBundleName, size, crc,
                       isPreload ? "True" : "False");
  }
};

/// Records are shared, because downloads outlast a manifest that is replaced.
using BundleRecord = std::shared_ptr<AssetBundleInfo>;
using BundleRecords = std::vector<BundleRecord>;

}  // namespace nayvo
