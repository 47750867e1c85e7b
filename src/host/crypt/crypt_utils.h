#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/text_encoding.h"

namespace nayvo {

inline namespace TORVANE {

/// Digests, checksums, ciphers and LZMA files. Bytes travel as `std::string`.
/// A missing file, malformed input, a refused key or bad padding throws `std::runtime_error`.
class CryptUtils {
 public:
  /// `C` is Triple DES, `T` is AES, each over its own scramble; `N` leaves the text alone.
  enum class EncryptType { C = 1, T = 2, N = 3 };

  using DigestCallback = std::function<void(const std::string& digest)>;
  using JobCallback = std::function<void(const std::string& key, bool succeeded)>;

  /// The digest of the asynchronous job that finished last.
  static inline std::string lastMd5Value;

  /// 32 upper-case hexadecimal digits.
  static std::string Md5(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
  static std::string Md5FromFile(const std::string& filePath);

  /// The asynchronous forms call back on the main thread, unless the scene changes first.
  static void Md5Asyn(std::string bytes, DigestCallback onfinished);
  static void Md5FromFileAsyn(const std::string& filePath, DigestCallback onfinished);

  static std::int32_t CRC32(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
  static std::int32_t CRC32FromFile(const std::string& filePath);
  /// The checksum's bytes, least significant first, in Base64.
  static std::string CRC32Base64(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
  static std::string CRC32Base64FromFile(const std::string& filePath);

  /// The LZMA-alone layout with the length in the header. A failure leaves `outFile` as it was.
  static void CompressFileLZMA(const std::string& inFile, const std::string& outFile);
  static void DecompressFileLZMA(const std::string& inFile, const std::string& outFile);
  static bool IsLZMACompressFile(const std::string& filePath);
  static void CompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                   JobCallback onFinished);
  static void DecompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                     JobCallback onFinished);

  /// CBC with PKCS#7 padding. Triple DES takes a key of 16 or 24 characters and an IV of 8.
  static std::string TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
  static std::string TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv);
  /// AES takes a key of 16, 24 or 32 characters and an IV of 16.
  static std::string AESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
  static std::string AESDecrypt(std::string_view data, std::string_view key, std::string_view iv);

  /// Text to Base64 and back.
  static std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
  static std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);

  /// A number that is no `EncryptType` answers the empty text.
  static std::string Encrypt(std::string_view content, std::string_view pw = DefaultKey(),
                             std::string_view iv = DefaultIv(), EncryptType type = EncryptType::C);
  static std::string Decrypt(std::string_view content, std::string_view pw = DefaultKey(),
                             std::string_view iv = DefaultIv(), EncryptType type = EncryptType::C);
  /// The type is given by its name or its number.
  static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                             std::string_view encryptType);
  static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                             std::string_view decryptType);

  /// From the settings.
  static std::string DefaultKey();
  static std::string DefaultIv();
};

}  // namespace TORVANE

}  // namespace nayvo
