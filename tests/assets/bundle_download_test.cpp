/*
 * Tests BaseDownloader against a small server of its own that can cut connections, ignore ranges,
 * hide the length or change its file. Ask queues a download and PumpUntil turns the queue while
 * frames run; Fetch does both and gives back the error. The files on disk, the record and the
 * server's request count then show what was resumed, fetched anew or left alone.
 */
#include <gmock/gmock.h>

#include "assets/asset_bundle_download_helper.h"
#include "assets/download/base_downloader.h"
#include "assets/utils.h"
#include "engine/core/files.h"
#include "engine/io/folders.h"
#include "engine/scene/component.h"
#include "host/crypt/crypt_utils.h"
#include "host/settings/setting_reader.h"
#include "support/file_server.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using Source = SettingAsset::WebResLoadFrom;
using testing::HasSubstr;

class BundleDownload : public testing::Test {
 protected:
  BundleDownload() { SettingReader::Required().ResLoadFrom = Source::LocalServer; }

  std::shared_ptr<BaseDownloader> Ask(const std::string& name, BaseDownloader::Callback completed = {}) {
    return BaseDownloader::DownloadAsync({record, folder / name, server.Url("/" + name)}, std::move(completed));
  }

  // A failed ASSERT leaves only this function, which must return void for it, so the caller goes
  // on after a timeout.
  static void PumpUntil(const std::function<bool()>& condition) {
    ASSERT_TRUE(test::RunWhileWaiting([&] {
      BaseDownloader::UpdateAll();
      return condition();
    }));
  }

  /// The error, which is empty for a success.
  std::string Fetch(const std::string& name = "a") {
    const auto downloader = Ask(name);
    PumpUntil(downloader->WhenDone().isOver);
    return downloader->status == RequestStatus::Success ? "" : downloader->error;
  }

  bool HasTheServersFile() const { return ReadFile(folder / "a") == server.Content(); }

  test::TemporaryFolder folder;
  test::FileServer server{50'000};
  // One record serves the downloads of a test. A download can fill in its size, and later ones are
  // then held to it.
  const BundleRecord record = std::make_shared<AssetBundleInfo>();
};

TEST_F(BundleDownload, ACutConnectionIsResumedToIdenticalBytes) {
  server.cutAfter = 1000;
  EXPECT_EQ(Fetch(), "HttpWebRequestDownloader length 1000 mismatch to 50000");
  server.cutAfter = 0;
  EXPECT_EQ(Fetch(), "");
  // The last of the 1000 kept bytes is asked for again, hence 1000 - 1 = 999.
  EXPECT_EQ(server.LastRange(), "bytes=999-");
  EXPECT_TRUE(HasTheServersFile());
  EXPECT_EQ(Fetch(), "");
  EXPECT_EQ(server.RequestCount(), 2u) << "a whole file is not fetched again";
}

TEST_F(BundleDownload, AnIgnoredRangeRestartsTheFileAndABodyWithoutALengthIsRead) {
  // Bytes that the server's file does not have: they must be gone once the server answers from the
  // start.
  WriteFile(folder / "a", std::string(1000, 'x'));
  server.ignoresRanges = true;
  server.announcesLength = false;
  EXPECT_EQ(Fetch(), "");
  EXPECT_TRUE(HasTheServersFile());
  EXPECT_EQ(record->size, 50'000);
}

TEST_F(BundleDownload, AMissingOrChangedFileFails) {
  EXPECT_THAT(Fetch("missing"), HasSubstr("404"));
  EXPECT_FALSE(ReadFile(folder / "missing"));
  // The server sends 50,000 bytes, which the record now contradicts.
  record->size = 60'000;
  EXPECT_THAT(Fetch(), HasSubstr("mismatch"));

  SettingReader::Required().ResLoadFrom = Source::LocalStreamingAssets;
  EXPECT_EQ(Fetch("missing"), "Not found:404    " + server.Url("/missing"));
  EXPECT_THAT(Fetch("junk"), HasSubstr("not the expected bundle"));
}

TEST_F(BundleDownload, AFileThatChangedBetweenTwoAttemptsIsNeverSpliced) {
  for (const size_t newSize : {50'000, 500}) {
    record->size = 0;
    WriteFile(folder / "a", std::string(1000, 'o'));
    server.Replace(std::string(newSize, 'n'));
    record->crc = CryptUtils::CRC32(server.Content());
    // At 50,000 bytes the range is served, and old bytes joined to new ones fail the checksum. At
    // 500 the range starts beyond the end, which the server answers with 416. Either failure must
    // drop the old bytes, or the next fetch would fail too.
    EXPECT_THAT(Fetch(), HasSubstr(newSize > 1000 ? "CRC" : "416"));
    EXPECT_EQ(Fetch(), "");
    EXPECT_TRUE(HasTheServersFile());
  }
}

TEST_F(BundleDownload, ADownloadOutlivesTheRoutineThatAskedForIt) {
  Folders::SetData(folder.Path());
  record->assetBundleName = "a";
  const auto heard = [](auto) { ADD_FAILURE() << "a cancelled routine was called back"; };
  Object& asker = Object::Create("Asker");
  asker.Add<Component>().Start(
      AssetBundleDownloadHelper::PreloadAssetBundleCoroutine(record, server.Url("/a"), heard, heard, heard));
  asker.DestroyNow();
  // Keeps the queue turning, with another target; the download whose asker is gone has to arrive
  // in the local folder meanwhile.
  EXPECT_EQ(Fetch(), "");
  EXPECT_EQ(ReadFile(Utils::GetFileFullName("a")), server.Content());
}

TEST_F(BundleDownload, FourRunAtOnceAndEveryRequestHearsOnce) {
  std::string heard;
  std::vector<std::shared_ptr<BaseDownloader>> all;
  for (const std::string name : {"a", "b", "c", "d", "e", "f", "a"}) {
    all.push_back(Ask(name, [&heard, name](BaseDownloader&) { heard += name; }));
  }
  // Asked for from a callback, so that the queue cannot have fallen idle in between.
  Ask("a", [&](BaseDownloader&) { Ask("a", [&heard](BaseDownloader&) { heard += "z"; }); });
  BaseDownloader::UpdateAll();
  EXPECT_NE(all[3]->status, RequestStatus::Wait);
  EXPECT_EQ(all[4]->status, RequestStatus::Wait);
  PumpUntil([&] { return heard.size() >= 8; });
  // The order in which downloads end is open. Seven requests and the nested one make eight
  // letters, for six different files.
  std::ranges::sort(heard);
  EXPECT_EQ(heard, "aabcdefz");
  EXPECT_EQ(server.RequestCount(), 6u);
}

}  // namespace
}  // namespace nayvo
