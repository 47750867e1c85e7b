#include "engine/io/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "engine/io/preferences.h"
#include "engine/io/settings.h"

namespace nayvo {
namespace {

constexpr const char* kIdentifierKey = "device_identifier";

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

SystemLanguage Device::SystemLocaleLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

std::string Device::NewRandomId() {
  // Not the game's generator: a seeded run must neither share an identity nor lose a draw to it.
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string Device::UniqueIdentifier() {
  static std::string identifier = Preferences::GetString(kIdentifierKey);
  if (identifier.empty()) identifier = NewRandomId();
  Preferences::SetString(kIdentifierKey, identifier);  // Also after the preferences have been wiped.
  return identifier;
}

std::string Device::AppVersion() { return Settings::Text("app.version"); }

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::Name() { return SystemNames().nodename; }
std::string Device::Model() { return "Desktop PC"; }
std::string Device::ProcessorType() { return SystemNames().machine; }
int Device::SystemMemoryMb() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20); }

}  // namespace nayvo
