/*
 * Holds the crypt helpers against md5sum, openssl and xz, and checks that text and files survive a
 * round trip. The fixture writes one long text to a temporary file, so the tools can read by path
 * what the helpers get as a string. The asynchronous jobs report through callbacks, so their test
 * has to run frames until the answers are in.
 */
#include "host/crypt/crypt_utils.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/frames.h"
#include "support/shell_command.h"
#include "support/web_server.h"

namespace nayvo {
namespace {

using test::OutputOf;

class Crypt : public testing::Test {
 protected:
  Crypt() {
    // The é takes two bytes, so byte and character counts differ. The largest square, 19,999 *
    // 19,999 = 399,960,001, still fits in an int.
    for (int i = 0; i < 20'000; ++i) text += fmt::format("héllo {} ", i * i);
    WriteFile(plain, text);
  }

  static std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
  }

  // Must stay above the paths, because members are initialised in the order of declaration and the
  // paths are built from it.
  test::TemporaryFolder folder;
  const std::string plain = folder / "plain";
  const std::string packed = folder / "packed";
  const std::string unpacked = folder / "unpacked";
  std::string text;
};

TEST_F(Crypt, DigestsAgreeWithTheStandardTools) {
  EXPECT_EQ(CryptUtils::Md5FromFile(plain), ToUpper(OutputOf("md5sum " + plain).substr(0, 32)));
  EXPECT_EQ(CryptUtils::Md5("é", TextEncoding::Ascii), CryptUtils::Md5("?"));
  EXPECT_EQ(CryptUtils::CRC32Base64("abc"), "wkEkNQ==");
  // Empty input has the checksum zero, which is still encoded as four bytes rather than as an
  // empty string.
  EXPECT_EQ(CryptUtils::CRC32Base64(""), "AAAAAA==");
}

TEST_F(Crypt, CiphersAgreeWithOpenSsl) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz012345";
  for (const auto& [name, keySize] : std::map<std::string, int>{
           {"des-ede-cbc", 16}, {"des-ede3-cbc", 24}, {"aes-128-cbc", 16}, {"aes-192-cbc", 24}, {"aes-256-cbc", 32}}) {
    const bool aes = name.starts_with("aes");
    const std::string key = letters.substr(0, keySize);
    // The vector must be as long as the cipher's block: 16 bytes for AES, 8 for triple DES.
    // Starting at index 3 makes it differ from the key.
    const std::string iv = letters.substr(3, aes ? 16 : 8);
    const std::string theirs =
        OutputOf(fmt::format("openssl enc -{} -K {} -iv {} -in {}", name, Hex(key), Hex(iv), plain));
    EXPECT_TRUE((aes ? CryptUtils::AESEncrypt : CryptUtils::TripleDESEncrypt)(text, key, iv) == theirs) << name;
    EXPECT_TRUE((aes ? CryptUtils::AESDecrypt : CryptUtils::TripleDESDecrypt)(theirs, key, iv) == text) << name;
  }
}

TEST_F(Crypt, TextsComeBackAndBadInputIsRefused) {
  const std::string key = CryptUtils::DefaultKey();
  const std::string longIv = "0123456789abcdef";
  // The words are 0, 2, 8 and 16 bytes long, so both partly filled and exactly full cipher blocks
  // are covered.
  for (const char* words : {"", "é", "eight by", "sixteen bytes ok"}) {
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(words)), words);
    // Modes T and 2 have to select the same cipher, or the words would not come back.
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(words, key, longIv, "T"), key, longIv, "2"), words);
  }
  EXPECT_EQ(CryptUtils::Encrypt("a", key, "", "N"), "a");
  EXPECT_EQ(CryptUtils::Encrypt("a", key, "", "7"), "");
  EXPECT_ANY_THROW(CryptUtils::Encrypt("a", key, "", "c"));
  EXPECT_ANY_THROW(CryptUtils::EncryptT("a", key, "too short"));
  EXPECT_ANY_THROW(CryptUtils::Decrypt("not Base64!"));
  // This is valid Base64, but it yields three bytes, less than one cipher block.
  EXPECT_ANY_THROW(CryptUtils::Decrypt("AAAA"));
}

TEST_F(Crypt, LzmaFilesAgreeWithXz) {
  for (const std::string& content : {text, std::string()}) {
    WriteFile(plain, content);
    CryptUtils::CompressFileLZMA(plain, packed);
    EXPECT_TRUE(CryptUtils::IsLZMACompressFile(packed));
    EXPECT_FALSE(CryptUtils::IsLZMACompressFile(plain));
    // The dot is printed only if xz succeeds, so empty content gives "." while a failed command
    // gives no dot.
    EXPECT_TRUE(OutputOf("xz --format=lzma -dc " + packed + " && printf .") == content + ".");
    CryptUtils::DecompressFileLZMA(packed, unpacked);
    EXPECT_TRUE(ReadFile(unpacked) == content);
    WriteFile(packed, OutputOf("xz --format=lzma -c " + plain));
    CryptUtils::DecompressFileLZMA(packed, unpacked);
    EXPECT_TRUE(ReadFile(unpacked) == content);
  }
}

TEST_F(Crypt, JobsReportTheirOwnResultAndAFailureLeavesNoFile) {
  CryptUtils::CompressFileLZMA(plain, packed);
  // The first 9000 bytes keep the header intact, so the job fails while decoding and not at the
  // start.
  WriteFile(packed, RequireFile(packed).substr(0, 9000));
  std::map<std::string, bool> results;
  const auto note = [&](const std::string& key, bool succeeded) { results[key] = succeeded; };
  CryptUtils::DecompressFileLZMAAsyn(packed, unpacked, "cut off", note);
  CryptUtils::CompressFileLZMAAsyn(plain, folder / "good", "good", note);
  for (const char* bytes : {"a", "b"}) {
    // Copies are captured because the callback may run after the loop variable is gone.
    CryptUtils::Md5Asyn(bytes, [=](const std::string& digest) { note(bytes, digest == CryptUtils::Md5(bytes)); });
  }
  ASSERT_TRUE(test::RunWhileWaiting([&] { return results.size() == 4; }));
  EXPECT_EQ(results, (std::map<std::string, bool>{{"cut off", false}, {"good", true}, {"a", true}, {"b", true}}));
  // The missing "unpacked" shows that the failed job left no partial output.
  EXPECT_EQ(OutputOf("ls " + folder.Path()), "good\npacked\nplain\n");
}

}  // namespace
}  // namespace nayvo
