/*
 * Passes typed settings straight to the preference store and calls Save after each write, while
 * each read hands on the caller's default.
 */
#include "data/save/game_setting.h"

#include "engine/io/preferences.h"

namespace nayvo {

void GameSetting::SetConfig(std::string_view name, std::string_view value) {
  Preferences::SetString(name, value);
  Preferences::Save();
}

void GameSetting::SetConfig(std::string_view name, int value) {
  Preferences::SetInt(name, value);
  Preferences::Save();
}

// A double fits this and the int overload equally well and will not compile, so pass 0.5f rather
// than 0.5.
void GameSetting::SetConfig(std::string_view name, float value) {
  Preferences::SetFloat(name, value);
  Preferences::Save();
}

std::string GameSetting::GetConfig(std::string_view name, std::string_view defaultValue) {
  return Preferences::GetString(name, defaultValue);
}

int GameSetting::GetConfig_Int(std::string_view name, int defaultValue) {
  return Preferences::GetInt(name, defaultValue);
}

float GameSetting::GetConfig_Float(std::string_view name, float defaultValue) {
  return Preferences::GetFloat(name, defaultValue);
}

}  // namespace nayvo
