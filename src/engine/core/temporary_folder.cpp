/*
 * Makes a uniquely named folder and deletes it on destruction.
 */
#include "engine/core/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"

namespace nayvo {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "nayvo-XXXXXX") {
  // mkdtemp replaces the X's inside path_ itself, so Path() gives the real name.
  if (!mkdtemp(path_.data())) throw Error("cannot make {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace nayvo
