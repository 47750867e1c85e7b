/*
 * Holds two JSON trees: the packaged one, which never changes and says which keys and kinds are
 * allowed, and the current one, which the getters read. An overlay is checked against the first
 * and merged into a copy of the second, which takes its place only when all went well.
 */
#include "engine/io/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/outside_json.h"
#include "engine/core/text.h"
#include "engine/resources/resources.h"

namespace nayvo {
namespace {

/// Counts and seconds stay well within their types.
constexpr double kLargestNumber = 1e9;

const Json& Packaged() {
  static const Json packaged = [] {
    const auto file = Resources::Read("settings", ".json");
    if (!file) throw Error("settings.json is missing from {}", Resources::Folder());
    // Leaving the initializer by an exception keeps the static unset, so the next call tries
    // again.
    return file->ParseJson();
  }();
  return packaged;
}

Json& Current() {
  static Json current = Packaged();
  return current;
}

const Json& At(std::string_view path) {
  // Turns "tracking.host" into "/tracking/host".
  const Json::json_pointer pointer("/" + ReplaceAll(path, ".", "/"));
  if (!Current().contains(pointer)) throw Error("there is no setting {}", path);
  return Current().at(pointer);
}

void CheckKind(const Json& model, const Json& value, const std::string& name) {
  // Integers and fractions share the type name "number", so 2.5 may replace 2.
  if (std::string_view(model.type_name()) != value.type_name()) {
    throw Error("{} must be of the kind {}, not {}", name, model.type_name(), value.type_name());
  }
  if (value.is_number() && std::abs(value.get<double>()) > kLargestNumber) throw Error("{} is out of range", name);
  if (!model.is_array() || model.empty()) return;
  // The first packaged entry is the model for all; an array packaged empty takes entries of any
  // kind.
  for (const Json& item : value) CheckKind(model[0], item, "each entry of " + name);
}

// In a section packaged empty, any key is welcome and its value is held to the kind of kAnyText.
// Elsewhere an unknown key is only reported, while a wrong kind throws.
void Merge(const Json& model, const Json& overlay, Json& target, const std::string& prefix) {
  static const Json kAnyText = "";
  for (const auto& [key, value] : overlay.items()) {
    const std::string path = prefix + key;
    if (!model.empty() && !model.contains(key)) {
      fmt::print(stderr, "nayvo: there is no setting {}; it is ignored\n", Json(path).dump());
      continue;
    }
    const Json& like = model.empty() ? kAnyText : model.at(key);
    CheckKind(like, value, Json(path).dump());
    if (value.is_object()) {
      Merge(like, value, target[key], path + ".");
    } else {
      target[key] = value;
    }
  }
}

}  // namespace

// Json converts itself to the return type here and in the getters below; Numbers cuts 2.7 to 2.
std::string Settings::Text(std::string_view path) { return At(path); }
bool Settings::Flag(std::string_view path) { return At(path); }
float Settings::Number(std::string_view path) { return At(path); }
std::vector<int> Settings::Numbers(std::string_view path) { return At(path); }
std::vector<std::string> Settings::Texts(std::string_view path) { return At(path); }
std::map<std::string, std::string> Settings::Section(std::string_view path) { return At(path); }

std::string Settings::Address(std::string_view hostPath, std::string_view urlPath) {
  // "host//" and "/v1" join as "host/v1"; a host of nothing but slashes counts as empty.
  std::string host = Text(hostPath);
  while (host.ends_with('/')) host.pop_back();
  return host.empty() ? "" : host.append(urlPath);
}

void Settings::Overlay(std::string_view json) {
  const Json overlay = ParseOutsideJson(json);
  CheckKind(Packaged(), overlay, "the whole");
  Json merged = Current();
  // The model is Packaged, not Current; otherwise a section packaged empty would take no new keys
  // once an overlay had filled it.
  Merge(Packaged(), overlay, merged, "");
  Current() = std::move(merged);
}

void Settings::OverlayFile(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw Error("cannot read the settings file {}", file);
  try {
    Overlay(*text);
  } catch (const Error& error) {
    throw Error("cannot use the settings file {}: {}", file, error.what());
  }
}

}  // namespace nayvo
