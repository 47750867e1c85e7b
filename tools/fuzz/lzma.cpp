#include "engine/core/files.h"
#include "fuzz/fuzz.h"
#include "util/archives/compress.h"

namespace nayvo {

/// Decompressing gives a whole file or leaves nothing behind.
void fuzz::Try(const std::string& bytes) {
  const std::string folder = EmptyFolder();
  WriteFile(folder + "/in", bytes);
  const bool succeeded = Compress::DecompressFile(folder + "/in", folder + "/out");
  const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
  Require(files == (succeeded ? 2 : 1), "there is an output only after a success");
}

}  // namespace nayvo
