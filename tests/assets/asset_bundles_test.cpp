/*
 * Tests how assets are found in bundles, from the packed build through the launch, the local
 * copies and the downloads to the loaded object. The fixture packs a tiny build into a temporary
 * folder and points the resource and data folders at it. A test then damages, edits or removes
 * files, and often launches through Launched, whose manager serves the rest of the test. Launches
 * and downloads need frames to go by, so the tests wait by running them.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "assets/asset_bundle_download_helper.h"
#include "assets/asset_bundle_helper.h"
#include "assets/game_launch.h"
#include "assets/resources_manager.h"
#include "assets/utils.h"
#include "bake/frame/bundle_packer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip_archive.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "framework/resources_load.h"
#include "host/crypt/crypt_utils.h"
#include "host/settings/setting_reader.h"
#include "host/sound/vk_sound_2d.h"
#include "support/deep_json.h"
#include "support/frames.h"
#include "support/sound.h"
#include "support/web_server.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A build whose resources are all in three bundles: the scene needs the props, and the sounds are preloaded.
class AssetBundles : public testing::Test {
 protected:
  void SetUp() override {
    test::AddTone("Tone", 440, 1);
    WriteFile(folder / "baked/Audio/Beep.ogg", Resources::Read("Tone", ".ogg")->bytes);
    WriteFile(folder / "baked/Props/Lamp.json", R"({"name": "Lamp", "children": [{"name": "Shade"}]})");
    WriteFile(folder / "baked/Scenes/First.json", R"({"children": [{"include": "Props/Lamp"}]})");
    bake::PackBundles(R"({"bundles": [{"name": "more/props", "files": ["Props/"]},
                                      {"name": "sounds", "files": ["Audio/"], "preload": true},
                                      {"name": "first", "files": ["Scenes/"], "dependencies": ["more/props"]}]})",
                      folder / "baked", folder / "app");
    // Must come before SetFolder, after which the source would be the app folder itself.
    for (const std::string file : {"/settings.json", "/SettingAsset.json"})
      fs::copy(Resources::Folder() + file, folder / "app" + file);
    Resources::SetFolder(folder / "app");
    Folders::SetData(folder / "data");
    SettingReader::Required().isLoadFromAssetBundle = true;
  }

  // Comes back once the launch is over, be it ready or failed, so a test looks at isReady or
  // isFailed itself. Later calls in the same test find the launch done and return the same
  // manager.
  static AssetBundleManager& Launched() {
    AssetBundleManager& manager = *AssetBundleManager::Instance();
    EXPECT_TRUE(test::RunWhileWaiting([&] { return manager.WaitForLaunch(); }));
    return manager;
  }

  // Works on the plain text, so the part to replace must match the packed JSON to the space. To
  // take effect, it has to run before the launch reads the manifest.
  void EditManifest(const std::string& from, const std::string& to) {
    WriteFile(manifest, ReplaceAll(RequireFile(manifest), from, to));
  }

  test::TemporaryFolder folder;
  // Built from the folder, which therefore has to be declared before it.
  const std::string manifest = folder / "app/ResourcesManifest.cfg.json";
};

TEST_F(AssetBundles, TheLauncherOpensASceneFromABundleAndASoundPlaysFromAnother) {
  // The scene cannot be loaded yet, which proves that it comes from a bundle later on.
  ASSERT_FALSE(Resources::Load<Template>("Scenes/First"));
  ASSERT_TRUE(AudioOutput::OpenLoopback());
  Object::Create("Mixer").Add<VkSound2D>();
  test::Make(R"({"GameLaunch": {"firstSceneName": "First"}})");
  ASSERT_TRUE(test::RunWhileWaiting([] { return SceneLoader::ActiveName() == "First"; }));
  EXPECT_TRUE(Scene::Find("Lamp/Shade"));
  // The scene's bundle, the props that it depends on, and the preloaded sounds.
  EXPECT_EQ(AssetBundle::AllLoaded().size(), 3u);

  // The file is named Beep, so the lookup must not mind the case.
  EXPECT_NE(VkSound2D::PlayEffect("beep"), -1);
  EXPECT_NEAR(test::Hear(), 1, 0.06f);
  EXPECT_TRUE(VkSound2D::TryLoadAudioClip("Beep"));
  EXPECT_FALSE(VkSound2D::TryLoadAudioClip("Silence"));
}

TEST_F(AssetBundles, ADamagedBundleEndsTheLaunchInAReportedFailure) {
  // The scene's own bundle is intact; the damage is in the one it depends on, and yet the error
  // has to name the scene.
  WriteFile(Utils::GetInitialFileFullName("more/props"), "junk");
  test::Make(R"({"GameLaunch": {"firstSceneName": "First"}})");
  ASSERT_TRUE(test::RunWhileWaiting([] { return Errors::Count() > 0; }));
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("First")));
}

TEST_F(AssetBundles, RefillingTheLocalFoldersSparesALocalManifest) {
  const std::string local = Utils::LocalRoot() + "ResourcesManifest.cfg";
  // Once the packed manifest is removed below, this copy is the only one left to launch from, so a
  // refill that swept it away would leave nothing to read.
  ResourcesManifest::Load(manifest)->SaveJson(local);
  ResourcesManifest::SetInstance(nullptr);
  fs::remove(manifest);
  Resources::SetFolder(folder / "app");
  // No bundle has this name, so the refill has to delete it, while it copies the packed bundles
  // in.
  WriteFile(Utils::GetFileFullName("stale"), "x");

  EXPECT_TRUE(Launched().isReady);
  EXPECT_TRUE(ReadFile(local));
  EXPECT_FALSE(ReadFile(Utils::GetFileFullName("stale")));
  EXPECT_EQ(ReadFile(Utils::GetFileFullName("more/props")), RequireFile(Utils::GetInitialFileFullName("more/props")));
}

TEST_F(AssetBundles, AManifestThatClimbsOutOfItsFolderWritesAndDeletesNothing) {
  WriteFile(folder / "data/preferences.db", "precious");
  // A good launch would delete this file, so finding it afterwards shows that the bad name was
  // noticed before the refill touched anything.
  WriteFile(Utils::GetFileFullName("stale"), "x");
  EditManifest(R"("fileName": "first")", R"("fileName": "../../preferences.db")");
  EXPECT_TRUE(Launched().isFailed);
  EXPECT_EQ(ReadFile(folder / "data/preferences.db"), "precious");
  EXPECT_TRUE(ReadFile(Utils::GetFileFullName("stale")));
  // One entry that climbs out is enough to have the whole archive refused.
  EXPECT_FALSE(AssetBundle::LoadFromMemory(ZipArchive::Write({{"../x.json", "{}"}}, 0)));
}

TEST_F(AssetBundles, EndlessNestingAndHugeNumbersAreRefused) {
  EXPECT_THAT(test::ErrorOf([] { ResourcesManifest().Overwrite(test::DeepJson()); }), HasSubstr("nested"));
  // The null entry does not end the reading: the error is about the number in the entry after it.
  EXPECT_THAT(test::ErrorOf([] { ResourcesManifest().Overwrite(R"({"assetBundleInfos": [null, {"crc": 1e300}]})"); }),
              HasSubstr("out of range"));
  EXPECT_FALSE(AssetBundle::LoadFromMemory(ZipArchive::Write({{"x.json", test::DeepJson()}}, 0)));
  // Unlike the endless nesting above, a number out of range does not keep the bundle from loading.
  // It is found only when the asset is read.
  const auto bundle = AssetBundle::LoadFromMemory(ZipArchive::Write({{"x.json", R"({"layer": 1e300})"}}, 0));
  EXPECT_THAT(test::ErrorOf([&] { bundle->LoadAsset<Template>("x"); }), HasSubstr("out of range"));
}

TEST_F(AssetBundles, ASceneIsFoundUnderTheNameThatItIsListedBy) {
  // The name carries its extension twice, so a lookup that took off one more than the listing did
  // would miss the entry.
  const auto bundle = AssetBundle::LoadFromMemory(ZipArchive::Write({{"Scenes/Room.json.json", "{}"}}, 0));
  EXPECT_TRUE(bundle->LoadAsset<Template>(bundle->ScenePaths().at(0)));
}

TEST_F(AssetBundles, ABrokenLocalManifestIsReadAgainAfterARetry) {
  const std::string local = Utils::LocalRoot() + "ResourcesManifest.cfg";
  const std::string sound = RequireFile(manifest);
  fs::remove(manifest);
  Resources::SetFolder(folder / "app");
  WriteFile(local, "{");
  int asked = 0;
  AssetBundleManager::AssetBundleDelegates::OnClickRetry = [&](auto decide) {
    // The first retry meets the broken file again and leads to a second question. Only then is the
    // sound text put in place, so the count ends at 2.
    if (++asked == 2) WriteFile(local, sound);
    decide(true);
  };
  EXPECT_TRUE(Launched().LoadAsset<Template>("Assets/Res/Props/Lamp"));
  EXPECT_EQ(asked, 2);
}

TEST_F(AssetBundles, TheLocalCopiesAreWipedOnceAVersion) {
  SettingReader::Required().IsClearCache = true;
  // The first pass finds the version not yet cleared and loses the file; the second finds it
  // cleared and keeps a file of the same name.
  for (const bool survives : {false, true}) {
    WriteFile(Utils::GetFileFullName("old"), "x");
    Utils::ClearObsoleteCache();
    EXPECT_EQ(fs::exists(Utils::GetFileFullName("old")), survives);
  }
}

TEST_F(AssetBundles, AnOutsideCacheIsHandedWhatWasDownloaded) {
  Launched().manifest->isUsingLRU = true;
  std::map<std::string, std::string> cache;
  AssetBundleManager::AssetBundleDelegates::OnDownloadedAssetBundle = [&](auto& bytes, auto&, auto& fileName) {
    cache[fileName] = bytes;
  };
  const std::string file = Utils::GetInitialFileFullName("sounds");
  // The packed file's path stands where other downloads give a server's address, so no server is
  // needed.
  const auto download = BaseDownloader::DownloadAsync({Launched().manifest->GetAssetBundleInfo("sounds"), "", file});
  ASSERT_TRUE(test::RunWhileWaiting(download->WhenDone().isOver));
  EXPECT_TRUE(cache["sounds"] == RequireFile(file));
  // This is the bundle that the launch preloaded; handing the bytes to the cache does not add
  // another.
  EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
}

TEST_F(AssetBundles, AListReportsItsSummedProgressAndStopsAtAFailure) {
  // Copies the list but not the records, which are shared pointers, so the renaming below also
  // shows in the manager's manifest.
  BundleRecords records = Launched().manifest->assetBundleInfos;
  // Under another name than their files' they are not found on disk, and so are fetched.
  for (const BundleRecord& record : records) record->assetBundleName += "2";
  // The launch has already filled the local folder, and the later calls of Launched do not bring
  // this file back.
  fs::remove(Utils::GetFileFullName(records[1]->fileName));
  float progress = 0;
  bool rejected = false;
  Launched().Start(AssetBundleDownloadHelper::PreloadGivenAssetBundlesCoroutine(
      records, [&](float done) { progress = done; }, [](auto) { ADD_FAILURE(); }, [&](auto) { rejected = true; },
      false));
  ASSERT_TRUE(test::RunWhileWaiting([&] { return rejected; }));
  // The first of three records is done and the second fails, so the sum stays at 1 of 3. Going on
  // to the third would have raised it to 2 of 3.
  EXPECT_FLOAT_EQ(progress, 1.f / 3);
  EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
}

TEST_F(AssetBundles, APromiseIsKeptAfterARetryAndBrokenAfterARefusal) {
  std::vector<std::string> outcomes;
  // Asks for one asset and waits until the promise has been kept or broken, so the outcomes stand
  // in the order of the questions, and the callbacks do not outlive what they refer to.
  const auto ask = [&](const std::string& asset, AssetBundleManager::RetryHook hook = {}) {
    const size_t before = outcomes.size();
    AssetBundleManager::Instance()
        ->LoadAssetPromise<Template>(asset, hook)
        .Then([&](const auto& found) { outcomes.push_back(found->root.name); },
              [&](const Error& error) { outcomes.push_back(error.what()); });
    ASSERT_TRUE(test::RunWhileWaiting([&] { return outcomes.size() > before; }));
  };
  // Asked before the launch, hence the first outcome, which says that the asset is not ready.
  ask("Assets/Res/Props/Lamp");
  Launched();
  ask("nothing");
  const std::string local = Utils::GetFileFullName("more/props");
  WriteFile(local, "junk");
  ask("Assets/Res/Props/Lamp", [](auto decide) { decide(false); });
  ask("Assets/Res/Props/Lamp", [&](auto decide) {
    // With the damaged copy gone, the retry no longer meets the junk and can bring the lamp after
    // all.
    fs::remove(local);
    decide(true);
  });
  EXPECT_THAT(outcomes, ElementsAre("Template is NOT ready", HasSubstr("can NOT find"), HasSubstr("Fail"), "Lamp"));
}

TEST_F(AssetBundles, TheCrcIsCheckedAndUnloadingTakesTheFilesAway) {
  const BundleRecord record = Launched().manifest->GetAssetBundleInfo("more/props");
  const std::string bytes = RequireFile(Utils::GetInitialFileFullName("more/props"));
  // The bytes are sound; only the expected checksum is off by one.
  EXPECT_FALSE(AssetBundleHelper::CreateFromMemory({.crc = record->crc + 1}, bytes));
  const auto bundle = AssetBundleHelper::CreateFromMemory(*record, bytes);
  ASSERT_TRUE(bundle);
  // The launch preloads the sounds alone, so the lamp can come only from the bundle made here.
  // Once that is disposed of, the same path finds nothing.
  EXPECT_TRUE(Resources::Load<Template>("Props/Lamp"));
  AssetBundleHelper::DisposeAssetBundle(bundle, true);
  EXPECT_FALSE(Resources::Load<Template>("Props/Lamp"));
}

TEST_F(AssetBundles, AGreedyManifestAcceptsANearPathAndRemembersIt) {
  ResourcesManifest& listing = *Launched().manifest;
  EXPECT_TRUE(listing.GetAllAssetBundleInfo("audio/beep").records.empty());
  listing.isGreedyMode = true;
  // The key tells how the asset was found: first under the full path that came near enough, and
  // the second time under the very path asked for, because the first search stored it there.
  EXPECT_EQ(listing.GetAllAssetBundleInfo("audio/beep").key, "assets/res/audio/beep");
  EXPECT_EQ(listing.GetAllAssetBundleInfo("audio/beep").key, "audio/beep");
}

TEST_F(AssetBundles, TheCachedLoaderTrustsOnlyTheListedBytes) {
  const std::string bundle = RequireFile(Utils::GetInitialFileFullName("more/props"));
  // A line that cannot be split and one that ends in a carriage return must not spoil the others.
  // Both paths are listed with the lamp's checksum, so the forged file fails on its bytes and not
  // for want of an entry.
  const std::string list =
      fmt::format("malformed\n/resources/props/lamp|{0}\r\n/resources/forged|{0}\n", ToLower(CryptUtils::Md5(bundle)));
  const test::WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    // The doubled slash comes from joining the address, with its own slash, to a listed path that
    // begins with one.
    response.body = request.path == "/files.txt" ? list : request.path == "//resources/props/lamp" ? bundle : "forgery";
  });
  ResourcesLoad::Init(server.Url());
  std::vector<std::string> outcomes;
  for (const char* path : {"../preferences.db", "Forged", "Props/Lamp", "Props/Lamp"}) {
    ResourcesLoad::LoadResAsync<Template>(
        path, [&](auto found) { outcomes.push_back(found ? found->root.name : "null"); }, true, nullptr,
        [&](const std::string& error) { outcomes.push_back(error); });
  }
  ASSERT_TRUE(test::RunWhileWaiting([&] { return outcomes.size() == 4; }));
  EXPECT_THAT(outcomes, ElementsAre(HasSubstr("does not lie inside"), HasSubstr("MD5"), "Lamp", "Lamp"));
  // The list, the forged file and the lamp; the path that climbs out is refused without asking the
  // server.
  EXPECT_EQ(server.Requests().size(), 3u) << "the second lamp comes from the cache";
  EXPECT_FALSE(ReadFile(folder / "data/resources/forged"));
}

TEST_F(AssetBundles, ACacheHitDuringADownloadAlsoServesTheCachedRequestsThatWait) {
  const std::string bundle = RequireFile(Utils::GetInitialFileFullName("more/props"));
  // Already on disk with the bytes that the list names, so the lamp never needs the network.
  WriteFile(folder / "data/resources/props/lamp", bundle);
  const std::string list = fmt::format("/resources/props/lamp|{}\n", ToLower(CryptUtils::Md5(bundle)));
  std::atomic<bool> released = false;
  const test::WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    // Holds back everything but the list until released. The cap of 1000 waits of 5 ms, about 5
    // seconds, lets the server's thread end even if the test stops early.
    for (int wait = 0; request.path != "/files.txt" && !released && wait < 1000; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    response.body = request.path == "/files.txt" ? list : "late";
  });
  ResourcesLoad::Init(server.Url());
  std::vector<std::string> outcomes;
  const auto request = [&](const std::string& path) {
    ResourcesLoad::LoadResAsync<Template>(path, [&, path](auto found) { outcomes.push_back(found ? path : "null"); });
  };
  // Both wait for the list; then the first one's download holds the lamp back.
  request("Slow");
  request("Props/Lamp");
  ASSERT_TRUE(test::RunWhileWaiting([&] { return ResourcesLoad::Ins->isVersionCheckOk; }));
  // The list is there, but the lamp still waits in line behind the slow download.
  EXPECT_THAT(outcomes, ElementsAre());
  request("Props/Lamp");
  // No frame has run since the request, so it was answered inside the call, and the earlier one
  // that waited was answered with it.
  EXPECT_THAT(outcomes, ElementsAre("Props/Lamp", "Props/Lamp"));
  released = true;
  ASSERT_TRUE(test::RunWhileWaiting([&] { return outcomes.size() == 3; }));
  // The slow answer is no bundle, so its request ends with null.
  EXPECT_EQ(outcomes.back(), "null");
}

}  // namespace
}  // namespace nayvo
