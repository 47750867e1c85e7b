/*
 * Computes MD5 and CRC32 checksums of text or of whole files, as hexadecimal digits, a signed
 * number or Base64. The file variants load the content into memory and pass it to the text
 * variants.
 */
#include <fmt/core.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/core/files.h"
#include "host/crypt/base64.h"
#include "host/crypt/crypt_utils.h"

namespace nayvo {

std::string CryptUtils::Md5(std::string_view text, TextEncoding encoding) {
  const std::string bytes = EncodeText(text, encoding);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available on this system");
  }
  std::string digits;
  // Two digits per byte keep the leading zero, so 10 becomes "0A" and the 16 bytes give 32 digits.
  for (unsigned i = 0; i < size; ++i) digits += fmt::format("{:02X}", digest[i]);
  return digits;
}

std::string CryptUtils::Md5FromFile(const std::string& filePath) { return Md5(RequireFile(filePath)); }

std::int32_t CryptUtils::CRC32(std::string_view text, TextEncoding encoding) {
  const std::string bytes = EncodeText(text, encoding);
  // The checksum is unsigned, so values from 0x80000000 up come out negative: 0xFFFFFFFF becomes
  // -1.
  return static_cast<std::int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::int32_t CryptUtils::CRC32FromFile(const std::string& filePath) { return CRC32(RequireFile(filePath)); }

std::string CryptUtils::CRC32Base64(std::string_view text, TextEncoding encoding) {
  const auto checksum = static_cast<std::uint32_t>(CRC32(text, encoding));
  std::string bytes;
  // The lowest byte goes first, whatever the machine's byte order: 0x01020304 is encoded as 04 03
  // 02 01. Four bytes make 8 characters.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(checksum >> shift);
  return ToBase64(bytes);
}

std::string CryptUtils::CRC32Base64FromFile(const std::string& filePath) { return CRC32Base64(RequireFile(filePath)); }

}  // namespace nayvo
