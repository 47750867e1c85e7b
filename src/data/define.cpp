/*
 * Defines the shared values that cannot stand in the header, and two look-ups that keep the result
 * of their first call.
 */
#include "data/define.h"

#include "engine/core/text.h"
#include "engine/io/settings.h"
#include "host/settings/setting_reader.h"

namespace nayvo {

// The map is built during static initialisation, so static initialisers in other source files must
// not read it.
const std::map<std::string, std::array<int, 5>> Define::gai = {
    {"NpcY_Y", {30, 60, 100, 100, 100}},
    {"NpcY_N", {40, 80, 50, 50, 50}},
    {"NpcN_N", {30, 60, 100, 100, 100}},
    {"NpcN_Y", {40, 80, 50, 50, 50}},
};

const CameraPoint Define::startcpData{{0.48f, 2.02f, -4.01f}, {15, 0, 0}, 60, 0.5f};
const CameraPoint Define::yuanPoint{{6.54f, 4.41f, -7.58f}, {30, -45, 0}, 60, 1};

const std::string& Define::Nationa() {
  static const std::string name = ToLower(SettingReader::LanguageName());
  return name;
}

const std::map<std::string, std::string>& Define::Url() {
  static const std::map<std::string, std::string> links = Settings::Section("links");
  return links;
}

}  // namespace nayvo
