#pragma once

#include <functional>
#include <string>

#include "desktop/shell_journal.h"

namespace nayvo {

/// Stands where a phone's shell would, and answers the native bridge by the "shell" settings. Ads are cards that say
/// what they stand in for; what a desktop has no use for, such as haptics, is accepted and noted in the journal.
class DesktopShell : public Shell {
 public:
  /// Becomes the call bridge's shell, and hands over the remote configuration. Open the preferences first.
  DesktopShell();
  DesktopShell(const DesktopShell&) = delete;
  ~DesktopShell() override;

  /// Opens an address outside the game. Without one, addresses are only noted in the journal.
  std::function<void(const std::string&)> urlOpener;
  ShellJournal journal;

  NativeValue CallStatic(const std::string& className, const std::string& method,
                         const NativeArguments& arguments) override;
  std::unique_ptr<NativeObject> NewObject(const std::string& className) override;
  /// Refuses all but http, https and market addresses.
  void OpenUrl(const std::string& url) override;

  /// Sends the game a `NativeAction`, which arrives in the next frame.
  static void Tell(int action, const std::string& value = "");

 private:
  void Perform(int action, const std::string& text);
  std::string Answer(int action) const;

  bool bannerShown_ = false;
};

}  // namespace nayvo
