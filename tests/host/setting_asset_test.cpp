/*
 * Checks which settings record is used and how the channel and the base address follow from its
 * fields. The record is added before the settings are asked for, and later changes through the
 * returned reference take effect on the next call.
 */
#include <gtest/gtest.h>

#include "host/settings/setting_reader.h"

namespace nayvo {
namespace {

TEST(SettingAsset, TheSubGamesRecordWinsAndNamesItsChannelAndAddresses) {
  Resources::AddFile("SubGameSettingAsset.json", R"({
      "LocalBaseUrl": "local", "CDNBaseUrl": "cdn", "InstantGameCDN": "instant", "RootFolder": "r", "BuildTime": "b",
      "DeployTarget": "Vivo", "channels": [{"channelType": "Oppo"}, {"channelType": "Vivo", "appID": "v"}]})");
  SettingAsset& settings = SettingReader::Required();
  // The added record has no GameName, so a field it leaves out still has a value.
  EXPECT_EQ(settings.GameName, "GameTemplate");
  EXPECT_EQ(settings.GetCurrent()->appID, "v");
  EXPECT_EQ(settings.GetBaseUrl(), "local/r/b/");
  settings.ResLoadFrom = SettingAsset::WebResLoadFrom::CDNServer;
  EXPECT_EQ(settings.GetBaseUrl(), "cdn/r/b/");
  settings.DeployTarget = DeployTargetEnum::InstantGame;
  // This target leaves out the root folder and build time, and uses its own address although the
  // load source is still the CDN.
  EXPECT_EQ(settings.GetBaseUrl(), "instant/CUS%252F");
  EXPECT_FALSE(settings.GetCurrent());
}

TEST(SettingAsset, ThePackagedNoticeGivesAllSixOfItsLinesInTheirOrder) {
  const SettingAsset& settings = SettingReader::Required();
  EXPECT_EQ(settings.GetCopyRightString(),
            "Nayvo (2026) Published by the Nayvo team.\n"
            "Developed by the Nayvo team. All rights reserved. Thank you for playing!");
}

}  // namespace
}  // namespace nayvo
