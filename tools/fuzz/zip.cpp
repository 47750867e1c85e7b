/*
 * Unpacks each input into a fresh folder and then looks for strays, whether or not the archive was
 * accepted.
 */
#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"
#include "fuzz/fuzz.h"
#include "fuzz/zip_input.h"
#include "util/archives/zip_helper.h"

namespace nayvo {

/// Unzipping writes only inside the target.
void fuzz::Try(const std::string& bytes) {
  const std::string folder = EmptyFolder();
  WriteFile(folder + "/in.zip", AsZip(bytes));
  LoggedAttempt([&] { ZipHelper::UnzipFile(folder + "/in.zip", folder + "/out"); });
  // An entry named ../x would land here, next to `out`.
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
    Require(path.filename() == "in.zip" || path.filename() == "out", "nothing is written beside the target");
  }
}

}  // namespace nayvo
