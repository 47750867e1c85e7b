/*
 * Runs the copy, delete, read and path helpers on a small folder tree that is built anew for each
 * file test, and lists the outcome with the shell's find. A local web server answers for
 * addresses, and the copy that runs as a routine needs frames to finish. The last test covers the
 * parsing of vectors from text and the limit on rapid clicks.
 */
#include "host/files/file_helper.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "host/qz_engine_helper.h"
#include "support/frames.h"
#include "support/shell_command.h"
#include "support/web_server.h"

namespace nayvo {
namespace {

class Files : public testing::Test {
 protected:
  Files() {
    for (const char* name : {"a.png", "a.png.meta", "src/b.png", "src/Temp/c.png"})
      WriteFile(source + "/" + name, name);
  }

  // LC_ALL=C sorts by byte value whatever the machine's language, so src_Temp_c.png comes before
  // src_b.png. The newlines become spaces, which is why expected lists end with one.
  std::string Listed() { return test::OutputOf("cd " + target + " && find . -type f | LC_ALL=C sort | tr '\\n' ' '"); }

  test::TemporaryFolder folder;
  const std::string source = folder / "src";
  const std::string target = folder / "out";
};

TEST_F(Files, TheTreeCopySkipsWhatItIsToldAndAdmitsFailure) {
  WriteFile(target + "/a.png", "mine");
  // Without the final true, a file already in the target is kept.
  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren(source, target, {".meta"}, {"Temp"}));
  EXPECT_EQ(Listed(), "./a.png ./src/b.png ");
  EXPECT_EQ(ReadFile(target + "/a.png"), "mine");
  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren(source, target, {}, {}, true));
  EXPECT_EQ(ReadFile(target + "/a.png"), "a.png");

  EXPECT_FALSE(FileHelper::CopyDirectoryAllChildren(folder / "missing", target));
  // The added slash spells the same folder differently, and copying a tree onto itself has to fail
  // even with overwriting on.
  EXPECT_FALSE(FileHelper::CopyDirectoryAllChildren(source, source + "/", {}, {}, true));
  EXPECT_TRUE(FileHelper::DeleteFiles(source, "a.png"));
  EXPECT_FALSE(FileHelper::DeleteFiles(source, "a.png"));
}

TEST_F(Files, TheFlatCopyNeverDeletesItsSource) {
  WriteFile(folder / "precious", "");
  // The flat copy empties its target first, so a target that is the source or contains it must be
  // refused. The third path leads back to the source through "..".
  for (const std::string& holder : {folder.Path(), source, source + "/src/.."}) {
    EXPECT_FALSE(FileHelper::CopyDirectoryToFlatFolder(source, holder));
  }
  WriteFile(target + "/stale", "");
  ASSERT_EQ(chdir(folder.Path().c_str()), 0);
  EXPECT_TRUE(FileHelper::CopyDirectoryToFlatFolder("src", target, {".meta"}));
  // Inner folders become part of the name, joined by underscores, and the stale file is gone.
  EXPECT_EQ(Listed(), "./a.png ./src_Temp_c.png ./src_b.png ");
}

TEST_F(Files, AddressesAreReadAndAFailedCopyWritesNothing) {
  const test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
    response.status = request.path == "/there" ? 200 : 404;
    // The body goes out with a 404 too, so an empty result shows that the status is checked. The
    // three leading bytes are the UTF-8 mark, which the reader drops.
    response.body = "\xEF\xBB\xBFtext";
  });
  EXPECT_EQ(FileHelper::ReadFileAllText(server.Url("/there")), "text");
  EXPECT_EQ(FileHelper::ReadFileAllText(server.Url("/gone")), "");
  EXPECT_EQ(FileHelper::ReadFileAllText(folder / "gone"), "");
  FileHelper::SyncCopyStreamingAssetsToFile(server.Url("/gone"), target + "/gone");
  const RoutineHandle copy =
      Routines::Start({}, FileHelper::CopyStreamingAssetsToFile(source + "/a.png", target + "/a"));
  ASSERT_TRUE(test::RunWhileWaiting([&] { return !copy.IsRunning(); }));
  EXPECT_EQ(Listed(), "./a ");
}

TEST(Paths, AreCutAndPadded) {
  // The last Assets in the path counts, and backslashes come out as slashes.
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets", R"(C:\Assets\p\Assets\x\y.png)"), "x/y.png");
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets", "/p/Assets"), "");
  EXPECT_EQ(FileHelper::CreateFileName("shot_", 7, ".png", 3), "shot_007.png");
  EXPECT_TRUE(FileHelper::IsIgnoreFolder("a/b/.git", {".git"}));
  EXPECT_FALSE(FileHelper::IsIgnoreFile("x.META", {".meta"}));
}

TEST(QzEngineHelper, ReadsVectorsAndThrottlesClicks) {
  // A part that cannot be read becomes zero instead of throwing: "(a,7)" keeps its 7.
  const std::pair<const char*, Vec2> sizes[] = {
      {"(320,50)", {320, 50}}, {"(a,7)", {0, 7}}, {",5)", {0, 0}}, {"", {0, 0}}, {"1,", {0, 0}}, {"(1,2,3)", {1, 0}}};
  for (const auto& [text, size] : sizes) EXPECT_EQ(QzEngineHelper::ParsePositionString(text), size) << text;
  EXPECT_EQ(QzEngineHelper::ParseVector3String("(1.5, -2, 3)"), Vec3(1.5f, -2, 3));
  EXPECT_ANY_THROW(QzEngineHelper::ParseVector2String("(1)"));

  // The clicks fall at about 0, 0.3 and 0.6 seconds. The third passes because the wait runs from
  // the last accepted click, not from the refused one.
  for (const bool accepted : {true, false, true}) {
    EXPECT_EQ(QzEngineHelper::CanClick(0.5f), accepted);
    test::RunSeconds(0.3f);
  }
}

}  // namespace
}  // namespace nayvo
