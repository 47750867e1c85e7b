/*
 * Checks the archive, compression and serializing helpers on real files, mostly by setting their
 * output against that of unzip, zip, gzip, xz, diff and find. The fixture moves the process into a
 * temporary folder, so relative paths and shell commands in the tests mean the same files. Besides
 * round trips, the tests feed in damaged, hostile or missing input and check what is left on the
 * disk or in the caller's variables afterwards.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/zip_archive.h"
#include "support/frames.h"
#include "support/shell_command.h"
#include "util/archives/compress.h"
#include "util/archives/gzip_output_stream_with_name.h"
#include "util/archives/simple_binary_serializer.h"
#include "util/archives/simple_json_reader.h"
#include "util/archives/simple_json_writer.h"
#include "util/archives/zip_helper.h"
#include "util/extensions/extensions.h"

namespace nayvo {
namespace {

using test::OutputOf;

/// Works inside a temporary folder that holds a tree in which the root's name comes up again.
class Archives : public testing::Test {
 protected:
  // The squares give about 255 KB of digits, and the largest, 29,999 squared, is 899,940,001,
  // which still fits in an int.
  Archives() {
    std::filesystem::current_path(folder.Path());
    for (int i = 0; i < 30'000; ++i) text += std::to_string(i * i);
    WriteFile("tree/x.txt", text);
    WriteFile("tree/tree/y.txt", "y");
  }

  test::TemporaryFolder folder;
  std::string text;
};

TEST_F(Archives, ZipsAgreeWithTheStandardTools) {
  ZipHelper::CreateZip("tree", "ours.zip");
  // Only the leading root is cut from a name: tree/tree/y.txt is stored as tree/y.txt, not as
  // y.txt.
  EXPECT_EQ(OutputOf("unzip -Z1 ours.zip"), "tree/y.txt\nx.txt\n");
  EXPECT_TRUE(OutputOf("unzip -p ours.zip x.txt") == text);
  OutputOf("zip -r theirs.zip tree");
  ZipHelper::UnzipFile("theirs.zip", "out/");
  EXPECT_EQ(OutputOf("diff -r tree out/tree && echo same"), "same\n");

  std::string damaged = RequireFile("theirs.zip");
  // A single flipped bit in the middle has to make reading fail, not give altered contents.
  damaged[damaged.size() / 2] ^= 1;
  EXPECT_ANY_THROW(ZipArchive::Read(damaged));
  for (const char highByte : {'\0', '\x3F'}) {
    std::string lying = ZipArchive::Write({{"a", text}}, 0);
    // The size sits 24 bytes into the central directory's header, lowest byte first. The two
    // values state 1 byte and 1,056,964,609 bytes for a text of about 255 KB, so both too small
    // and too large a claim must be refused.
    lying.replace(lying.rfind("PK\1\2") + 24, 4, {1, 0, 0, highByte});  // The entry's stated size.
    EXPECT_THAT(test::ErrorOf([&] { ZipArchive::Read(lying); }), testing::HasSubstr("damaged"));
  }
}

TEST_F(Archives, AZipThatClimbsOutWritesNothing) {
  std::filesystem::create_directory("out");
  std::filesystem::create_directory_symlink("../tree", "out/link");
  // The names climb out directly, climb out after going down a level, name a place by the folder's
  // own path, and pass through a link that leads outside.
  for (const std::string& name :
       {std::string("../x.txt"), std::string("a/../../x.txt"), folder / "x.txt", std::string("link/new.txt")}) {
    // The harmless entry comes first, so the listing below also proves that nothing is left of the
    // entries before a bad one.
    WriteFile("bad.zip", ZipArchive::Write({{"fine.txt", "a"}, {name, "b"}}, 0));
    EXPECT_ANY_THROW(ZipHelper::UnzipFile("bad.zip", "out/")) << name;
  }
  EXPECT_EQ(OutputOf("find . -type f | LC_ALL=C sort"), "./bad.zip\n./tree/tree/y.txt\n./tree/x.txt\n");
}

TEST_F(Archives, GzipReadsWhatWeWriteUnderItsName) {
  {
    // The inner scope destroys the stream, and with it the file it owns, before the bytes are read
    // back.
    GZipOutputStreamWithName gzip(std::make_unique<std::ofstream>("packed.gz"), "named.txt", "");
    gzip.SetLevel(9);
    gzip.Write(text);
    // The level changes between two writes, and both halves must still unpack as one text.
    gzip.SetLevel(0);
    gzip.Write(text);
    gzip.Finish();
    EXPECT_EQ(test::ErrorOf([&] { gzip.Write("late"); }), "Write not permitted in current state");
    EXPECT_EQ(test::ErrorOf([&] { gzip.SetLevel(10); }), "Compression level must be 0-9");
  }
  const std::string bytes = RequireFile("packed.gz");
  // Bytes 4 to 7 hold the time and are skipped. The rest is the fixed start with the flag for a
  // name, two more header bytes, and the name with its closing zero; the length of 16 is given
  // because the text holds zeros.
  EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 12), std::string("\x1F\x8B\x08\x08\0\xFFnamed.txt\0", 16));
  EXPECT_TRUE(OutputOf("gzip -dN packed.gz && cat named.txt") == text + text);
}

/// Keeps what was written to it when it is closed, which is when it goes.
class ClosingStream : public std::ostringstream {
 public:
  explicit ClosingStream(std::optional<std::string>& closedWith) : closedWith_(closedWith) {}
  // The text goes to a variable of the test's, as the stream itself no longer exists when the test
  // looks.
  ~ClosingStream() override { closedWith_ = str(); }

 private:
  std::optional<std::string>& closedWith_;
};

TEST_F(Archives, DisposingAGzipClosesItsStreamOnce) {
  std::optional<std::string> closedWith;
  GZipOutputStreamWithName gzip(std::make_unique<ClosingStream>(closedWith), 512);
  gzip.Write("a");
  gzip.Finish();
  EXPECT_FALSE(closedWith) << "finishing leaves the stream open";
  gzip.Dispose();
  ASSERT_TRUE(closedWith) << "disposing closes it";
  // A gzip trailer ends with the unpacked length, lowest byte first, which is 1 for the text "a".
  EXPECT_EQ(closedWith->substr(closedWith->size() - 4), std::string("\1\0\0\0", 4)) << "after the whole trailer";
  // A second close would overwrite this marker, so finding it intact shows that the stream was
  // closed once.
  closedWith = "closed once";
  EXPECT_NO_THROW(gzip.Dispose());
  EXPECT_EQ(closedWith, "closed once");
  EXPECT_EQ(test::ErrorOf([&] { gzip.Write("late"); }), "Write not permitted in current state");
}

TEST_F(Archives, AFileIsNeverCodedOntoItself) {
  // The two paths are spelled differently but lead to the same file, so comparing them as text
  // would not be enough.
  EXPECT_FALSE(Compress::CompressFile("tree/x.txt", "tree/tree/../x.txt"));
  EXPECT_FALSE(Compress::CompressFile("missing"));
  ASSERT_TRUE(Compress::CompressFile("tree/x.txt", "packed"));
  EXPECT_FALSE(Compress::DecompressFile("packed")) << "without the extension the default name is its own";
  EXPECT_TRUE(OutputOf("xz --format=lzma -dc packed") == text);

  // The input now bears a name that an unfinished "whole" might be given, and it must survive
  // beside the output.
  std::filesystem::rename("packed", "whole.partial");
  EXPECT_TRUE(Compress::DecompressFile("whole.partial", "whole")) << "the output grows under another name";
  EXPECT_TRUE(ReadFile("whole") == text && ReadFile("whole.partial"));
}

TEST_F(Archives, MovingATreeReplacesOnlyThePrefixAndNeverEatsItself) {
  // The three targets are the tree itself, a place inside it, and the folder that holds it.
  EXPECT_ANY_THROW(Extensions::MoveDirectory("tree", "tree/"));
  EXPECT_ANY_THROW(Extensions::MoveDirectory("tree", "tree/inside"));
  EXPECT_ANY_THROW(Extensions::MoveDirectory("tree", "."));
  WriteFile("moved/x.txt", "in the way");
  Extensions::MoveDirectory("tree", "moved");
  // The inner folder keeps its name, as only the first "tree" of each path is replaced, and the
  // file in the way gives place to the moved one.
  EXPECT_EQ(OutputOf("find . -type f | LC_ALL=C sort"), "./moved/tree/y.txt\n./moved/x.txt\n");
  EXPECT_TRUE(ReadFile("moved/x.txt") == text);
}

TEST_F(Archives, ObjectsComeBackAndBadFilesGiveTheDefault) {
  using Scores = std::map<std::string, int>;
  const Scores scores = {{"é", 3}};
  // Neither a nor a/b exists yet, so the writer has to make the folders.
  ASSERT_TRUE(SimpleJsonWriter::WriteToFile(scores, "a/b/c.json"));
  ASSERT_TRUE(SimpleBinarySerializer::WriteToFileByte(scores, "c.bin"));
  EXPECT_EQ(SimpleJsonReader::ReadFromFile<Scores>("a/b/c.json"), scores);
  EXPECT_EQ(SimpleBinarySerializer::ReadFromFileByte<Scores>("c.bin", true), scores);
  // The file holds a map, so reading it as a number gives the default 0 and does not throw.
  EXPECT_EQ(SimpleBinarySerializer::ReadFromFileByte<int>("c.bin", true), 0);
  // A reader that called itself for each level could run out of stack on nesting this deep.
  EXPECT_EQ(SimpleBinarySerializer::FromBytes<int>(std::string(200'000, '\x91'), true), 0) << "lists in lists";
  Scores kept = scores;
  // The form that fills a variable reports failure and leaves the earlier value in place, both for
  // a missing file and for one that is not JSON.
  for (const char* bad : {"missing", "c.bin"}) EXPECT_FALSE(SimpleJsonReader::ReadFromFile(kept, bad));
  EXPECT_EQ(kept, scores);
}

}  // namespace
}  // namespace nayvo
