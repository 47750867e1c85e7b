/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, correcting the sizes that
 * these report or need.
 */
#include "host/crypt/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace nayvo {

std::string ToBase64(std::string_view bytes) {
  // Three bytes, or a rest of them, make four characters, and OpenSSL adds a closing zero. Four
  // bytes need 9 places, and the resize leaves 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // OpenSSL decodes the padding as zero bytes.
  const auto padding = std::ranges::count(text, '=');
  // A failed decode returns -1, which is below any padding count. Padding is accepted only at the
  // end and up to two signs: "TQ==" decodes to 3 bytes, of which 1 is kept.
  if (size < padding || padding > 2 || !text.ends_with(std::string(padding, '='))) {
    throw std::runtime_error("the text is not Base64");
  }
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace nayvo
