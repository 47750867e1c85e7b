#pragma once

#include <string>

#include "engine/time/routine.h"

namespace nayvo {

/// Where bundle files lie: packaged with the game, and as local copies in the data folder.
/// A file name that leads out of its folder throws.
class Utils {
 public:
  static std::string INITIAL_PATH();
  static std::string LOCAL_RES_PATH();
  /// The game's own folder of local copies, ending in "/".
  static std::string LocalRoot();

  static std::string GetInitialFileFullName(const std::string& file);
  static std::string GetFileFullName(const std::string& file);

  static std::string IsCacheClearedKey();
  /// Wipes the local copies once for each version of the app, if the settings ask for that.
  static void ClearObsoleteCache();
  /// Copies a packaged file to its local place. A failure only leaves that missing.
  static Routine StartCopyInitialFile(const std::string& local_name);
};

}  // namespace nayvo
