#include "host/qz_engine_helper.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "engine/time/local_time.h"
#include "engine/time/random.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

std::map<std::string, double> s_canClickLastTimeMap;
std::vector<std::string> s_filePaths;

/// The numbers between the first and the last character, which stand for the brackets.
template <class Vector>
Vector ParseBracketed(std::string_view text) {
  const auto parts = Split(text.size() < 2 ? "" : text.substr(1, text.size() - 2), ",");
  if (std::ssize(parts) < Vector::length()) throw Error("\"{}\" is not a vector", text);
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = ParseFloat(Trim(parts[i])).value_or(0);
  return vector;
}

void ListFiles(const std::string& folder, bool needMeta, const std::vector<std::string>& excludeDir) {
  const auto excludes = [&folder](const std::string& ending) { return folder.ends_with(ending); };
  if (!fs::is_directory(folder) || std::ranges::any_of(excludeDir, excludes)) return;
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(folder)) paths.push_back(entry.path());
  std::ranges::sort(paths);
  for (const std::string& path : paths) {
    const bool unwanted = needMeta ? fs::is_directory(ReplaceAll(path, ".meta", "")) : path.ends_with(".meta");
    if (!unwanted && fs::is_regular_file(path)) s_filePaths.push_back(path);
  }
  for (const std::string& path : paths) ListFiles(path, needMeta, excludeDir);
}

}  // namespace

std::string QzEngineHelper::ReadFileAllText(const std::string& fullPath, TextEncoding encoding) {
  return FileHelper::ReadFileAllText(fullPath, encoding);
}

std::string QzEngineHelper::GetSystemYMDHMS() { return LocalTime::Format(LocalTime::Now(), "%Y%m%d%H%M%S"); }
std::string QzEngineHelper::GetSystemYMD() { return LocalTime::Format(LocalTime::Now(), "%Y%m%d"); }

int QzEngineHelper::RandomInt(int count) { return Random::Range(0, count); }

bool QzEngineHelper::CanClick(const std::string& key, float t) {
  const double now = Clock::RealTime();
  const auto [last, isNew] = s_canClickLastTimeMap.try_emplace(key, now);
  if (!isNew && now - last->second <= t) return false;
  last->second = now;
  return true;
}

Vec2 QzEngineHelper::ParsePositionString(std::string_view str) {
  const size_t comma = str.find(',');
  if (comma == 0 || comma == std::string_view::npos || comma + 1 == str.size()) return {0, 0};
  // All that follows the first comma is y, so a third number leaves no y that reads.
  const auto number = [](std::string_view part) { return ParseFloat(Trim(part)).value_or(0); };
  return {number(str.substr(1, comma - 1)), number(str.substr(comma + 1, str.size() - comma - 2))};
}

Vec2 QzEngineHelper::ParseVector2String(std::string_view str) { return ParseBracketed<Vec2>(str); }
Vec3 QzEngineHelper::ParseVector3String(std::string_view str) { return ParseBracketed<Vec3>(str); }

char* QzEngineHelper::CreateAnsi(const std::string& str) { return strdup(str.c_str()); }
void QzEngineHelper::ReleaseAnsi(char* text) { std::free(text); }

const Json* QzEngineHelper::ReadDictObjectByKeys(const Json& o, const Keys& keys) {
  const Json* value = &o;
  for (const std::string& key : keys) {
    if (!value->is_object()) throw Error("\"{}\" is looked for in something that is not a map", key);
    if (!value->contains(key)) return nullptr;
    value = &value->at(key);
  }
  return value;
}

std::string QzEngineHelper::ReadDictStringByKeys(const Json& o, const Keys& keys) {
  const Json* value = ReadDictObjectByKeys(o, keys);
  return value ? value->get<std::string>() : "";
}

float QzEngineHelper::ReadDictFloatByKeys(const Json& o, const Keys& keys) {
  const Json* value = ReadDictObjectByKeys(o, keys);
  if (!value || !value->is_number_float()) throw Error("{} is not a fractional number", Join(keys, "."));
  return *value;
}

int QzEngineHelper::ReadDictIntByKeys(const Json& o, const Keys& keys) {
  const Json* value = ReadDictObjectByKeys(o, keys);
  if (!value || !value->is_number_integer()) throw Error("{} is not a whole number", Join(keys, "."));
  return *value;
}

const std::vector<std::string>& QzEngineHelper::QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                                  const std::vector<std::string>& excludeDir) {
  s_filePaths.clear();
  ListFiles(rootDir, needMeta, excludeDir);
  return s_filePaths;
}

}  // namespace nayvo
