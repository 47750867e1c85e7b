#include "engine/io/folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/resources/resources.h"

namespace nayvo {
namespace {

std::string chosenData;

std::string XdgFolder(const char* variable, const char* belowHome) {
  const char* base = std::getenv(variable);
  if (base && *base == '/') return std::string(base) + "/nayvo";
  const char* home = std::getenv("HOME");
  return fmt::format("{}/{}/nayvo", home && *home ? home : ".", belowHome);
}

}  // namespace

std::string Folders::Data() { return chosenData.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : chosenData; }

void Folders::SetData(const std::string& folder) {
  chosenData = std::filesystem::absolute(folder);
  while (chosenData.size() > 1 && chosenData.ends_with('/')) chosenData.pop_back();
}

std::string Folders::Temporary() {
  return chosenData.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : chosenData + "/cache";
}

std::string Folders::App() { return Resources::Folder(); }
std::string Folders::StreamingAssets() { return App() + "/StreamingAssets"; }

}  // namespace nayvo
