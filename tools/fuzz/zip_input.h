#pragma once

#include "engine/core/text.h"
#include "engine/io/zip_archive.h"

namespace nayvo::fuzz {

/// Mutations seldom get past an archive's checksums, so an input that is no archive lists the entries of a sound one,
/// each line as NAME|CONTENT.
inline std::string AsZip(const std::string& bytes) {
  if (bytes.starts_with("PK")) return bytes;
  std::vector<ZipArchive::Entry> entries;
  for (const std::string& line : Split(bytes, "\n")) {
    const size_t bar = line.find('|');
    entries.push_back({line.substr(0, bar), bar == std::string::npos ? "" : line.substr(bar + 1)});
  }
  try {
    return ZipArchive::Write(entries, 0);
  } catch (const std::exception&) {
    return bytes;
  }
}

}  // namespace nayvo::fuzz
