#include "engine/io/settings.h"

#include "fuzz/fuzz.h"

namespace nayvo {

/// A file is refused in one line, or leaves every kind of setting readable.
void fuzz::Try(const std::string& bytes) {
  try {
    Settings::Overlay(bytes);
  } catch (const Error& error) {
    Require(std::string_view(error.what()).find('\n') == std::string::npos, "a refusal is one line");
  }
  Settings::Address("tracking.host", "/");
  Settings::Flag("shell.reachable");
  Settings::Number("tracking.timeoutSeconds");
  Settings::Numbers("app.debugSequence");
  Settings::Texts("consent.privacyLinks");
  Settings::Section("shell.remoteConfig");
}

}  // namespace nayvo
