/*
 * Tests which jobs Bake runs again and which outputs it removes, and how SourceStamps notices a
 * changed source. The tests call Bake several times on the same folders, changing stamps, files or
 * the filter in between, and compare its counts and the files it leaves.
 */
#include "bake/frame/baker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/frame/files.h"
#include "bake/frame/source_stamps.h"

namespace nayvo::bake {
namespace {

namespace fs = std::filesystem;

class BakerTest : public testing::Test {
 protected:
  ~BakerTest() override { fs::remove_all(root); }

  // The stamp stands for the state of the source: the same file with another number counts as
  // changed.
  static Job Writing(const std::string& file, uint64_t stamp) {
    return {Job::Kind::Recipe, file, "bake/props.cpp", stamp, [=](Output& out) { out.Write(file, "baked"); }};
  }

  uint64_t Stamp(const std::string& source) const {
    return SourceStamps(root / "tools", fs::file_time_type::max()).Of(source);
  }

  // The process number keeps test programs that run side by side out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("nayvo-baker-" + std::to_string(getpid()));
  BakeOptions options{root / "content", root / "out", "", false, 2};
};

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  EXPECT_EQ(Bake(options, {Writing("a.glb", 1), Writing("b.glb", 1)}).baked, 2);
  EXPECT_EQ(Bake(options, {Writing("a.glb", 1), Writing("b.glb", 1)}).baked, 0);
  EXPECT_EQ(Bake(options, {Writing("a.glb", 2), Writing("b.glb", 1)}).baked, 1);

  // The stamp stays at 2, so it is the missing output alone that has the job done again. The
  // second recipe is no longer listed, and its output goes.
  fs::remove(options.out / "a.glb");
  EXPECT_EQ(Bake(options, {Writing("a.glb", 2)}).baked, 1);
  EXPECT_TRUE(fs::exists(options.out / "a.glb"));
  EXPECT_FALSE(fs::exists(options.out / "b.glb"));
}

TEST_F(BakerTest, AFileInContentWinsForAsLongAsItIsThere) {
  const std::vector<Job> recipes = {Writing("Props/a.glb", 1)};
  Bake(options, recipes);
  WriteBytes(options.content / "Props/a.glb", "by hand");
  Bake(options, recipes);
  EXPECT_EQ(ReadBytes(options.out / "Props/a.glb"), "by hand");
  EXPECT_EQ(Bake(options, recipes).baked, 0);

  fs::remove(options.content / "Props/a.glb");
  Bake(options, recipes);
  EXPECT_EQ(ReadBytes(options.out / "Props/a.glb"), "baked");
}

TEST_F(BakerTest, AFailedOrFilteredJobIsStillOwed) {
  Job crashing = Writing("a.glb", 1);
  // Kills whatever process runs it, and yet Bake has to return and count it, together with the
  // broken picture.
  crashing.function = [](Output&) { std::abort(); };
  WriteBytes(options.content / "broken.svg", "<svg");
  EXPECT_EQ(Bake(options, {crashing}).failed, 2);

  WriteBytes(options.content / "broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)");
  options.only = "B.glb";
  // The picture and b.glb: the filter ignores case and does not hold back files from content. The
  // last call then finds only a.glb still owed.
  EXPECT_EQ(Bake(options, {Writing("a.glb", 1), Writing("b.glb", 1)}).baked, 2);
  EXPECT_TRUE(fs::exists(options.out / "broken.png"));
  options.only = "";
  EXPECT_EQ(Bake(options, {Writing("a.glb", 1), Writing("b.glb", 1)}).baked, 1);
}

TEST_F(BakerTest, AStampFollowsIncludesAndTheirTwinsOnly) {
  WriteBytes(root / "tools/bake/sofa.cpp", "#include \"bake/kit.h\"\n#include \"engine/math.h\"\n");
  WriteBytes(root / "tools/bake/song.cpp", "");
  WriteBytes(root / "tools/bake/kit.h", "");
  // Header and twin lead to each other, so the search has to stop at files it has already seen.
  WriteBytes(root / "tools/bake/kit.cpp", "#include \"bake/kit.h\"\n");
  const uint64_t sofa = Stamp("bake/sofa.cpp");
  const uint64_t song = Stamp("bake/song.cpp");

  WriteBytes(root / "tools/bake/kit.cpp", "#include \"bake/kit.h\"\nint changed;\n");
  EXPECT_NE(Stamp("bake/sofa.cpp"), sofa);
  EXPECT_EQ(Stamp("bake/song.cpp"), song);
  // With the earliest possible time as the limit, the stamp is 0 even for a source that exists.
  EXPECT_EQ(SourceStamps(root / "tools", fs::file_time_type::min()).Of("bake/song.cpp"), 0u);
}

}  // namespace
}  // namespace nayvo::bake
