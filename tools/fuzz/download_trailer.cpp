#include <cstring>

#include "engine/core/files.h"
#include "fuzz/fuzz.h"
#include "util/web/content_download.h"

namespace nayvo {

/// Whatever an earlier attempt left, what is kept of it survives another failed attempt and never holds a trailer.
void fuzz::Try(const std::string& bytes) {
  constexpr int kUtcOffset = -5 * 3600;
  const std::string file = EmptyFolder() + "/file";
  WriteFile(file + ContentDownload::TEMP_EXTENSION_NAME, bytes);
  std::int64_t kept = 0;
  {
    ContentDownload failed(file, kUtcOffset);
    kept = failed.lastTimeCompletedLength;
    // A server may name any year.
    std::memcpy(&failed.answeredModified.emplace(0), bytes.data(), std::min<size_t>(bytes.size(), 7));
  }
  ContentDownload finished(file, kUtcOffset);
  finished.Write("rest");
  finished.Finish();
  Require(RequireFile(file) == bytes.substr(0, kept) + "rest", "the file is the kept bytes and the rest");
}

}  // namespace nayvo
