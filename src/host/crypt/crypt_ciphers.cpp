/*
 * Encrypts and decrypts text with Triple DES or AES in CBC mode, either as raw bytes or as Base64
 * with a masking step. The public ciphers all go through `Transform`, which picks the cipher by
 * key length and checks the sizes. `Encrypt` and `Decrypt` choose a scheme by its type, and the
 * overloads that take a name parse it first. What one direction writes can be read only with the
 * same type, key, IV and masks.
 */
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/io/settings.h"
#include "host/crypt/base64.h"
#include "host/crypt/crypt_utils.h"

namespace nayvo {
namespace {

using Type = CryptUtils::EncryptType;

/// For the bytes at even and at odd positions.
using Masks = std::array<char, 2>;
// Both directions use the same pair, so changing a mask makes text that was encrypted earlier
// unreadable.
constexpr Masks kMasksC = {0x35, 0x6B};
constexpr Masks kMasksT = {0x4E, 0x27};

enum Direction { kDecrypt = 0, kEncrypt = 1 };

// Any size other than 16 selects the cipher with a 24-byte key, and `Transform` then refuses a key
// that does not fit. A key of 20 bytes ends that way.
const EVP_CIPHER* TripleDes(size_t keySize) { return keySize == 16 ? EVP_des_ede_cbc() : EVP_des_ede3_cbc(); }

const EVP_CIPHER* Aes(size_t keySize) {
  if (keySize == 16) return EVP_aes_128_cbc();
  // Sizes other than 16 and 24 fall to the 256-bit cipher, which accepts only 32 bytes.
  return keySize == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Transform(const EVP_CIPHER* (*choose)(size_t), Direction direction, std::string_view data,
                      std::string_view keyText, std::string_view ivText) {
  const std::string key = EncodeText(keyText, TextEncoding::Ascii);
  const std::string iv = EncodeText(ivText, TextEncoding::Ascii);
  const EVP_CIPHER* cipher = choose(key.size());
  // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a shorter key or IV
  // would be read past its end. The IV takes 8 bytes for Triple DES and 16 for AES.
  if (std::ssize(key) != EVP_CIPHER_key_length(cipher) || std::ssize(iv) != EVP_CIPHER_iv_length(cipher)) {
    throw std::runtime_error("the cipher refuses a key or IV of this length");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Encryption pads up to a full block, so the output can be longer than the input: 8 bytes become
  // 16 with Triple DES.
  std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* out = reinterpret_cast<unsigned char*>(result.data());
  int body = 0;
  int tail = 0;
  // The steps must run in this order, and the first failure stops the chain. The final step writes
  // behind the `body` bytes already produced. When decrypting, it also checks the padding, which
  // is where a wrong key usually shows.
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction) ||
      !EVP_CipherUpdate(context.get(), out, &body, Bytes(data), static_cast<int>(data.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
    throw std::runtime_error("the data is damaged or was encrypted with another key");
  }
  result.resize(body + tail);
  return result;
}

/// Undoes itself.
std::string Scramble(std::string_view text, const Masks& masks) {
  std::string bytes(text);
  // Bytes 0, 2, 4 take the first mask and bytes 1, 3, 5 the second. The length stays the same, and
  // zero bytes may appear, so the result is not printable text.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= masks[i % masks.size()];
  return bytes;
}

Type ParseType(std::string_view name) {
  if (name == "C") return Type::C;
  if (name == "T") return Type::T;
  if (name == "N") return Type::N;
  // The names are case-sensitive, but a type may also be given by its number. A number that
  // matches no type is let through here, and `Encrypt` and `Decrypt` answer it with an empty
  // string.
  if (const auto number = ParseInt(name)) return static_cast<Type>(*number);
  throw std::runtime_error("no kind of encryption is called " + std::string(name));
}

}  // namespace

std::string CryptUtils::TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Transform(TripleDes, kEncrypt, data, key, iv);
}

std::string CryptUtils::TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Transform(TripleDes, kDecrypt, data, key, iv);
}

std::string CryptUtils::AESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Transform(Aes, kEncrypt, data, key, iv);
}

std::string CryptUtils::AESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Transform(Aes, kDecrypt, data, key, iv);
}

std::string CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  // The mask goes on before the cipher and Base64 comes last, so that the result can be stored as
  // text. `DecryptC` undoes the steps in reverse order.
  return ToBase64(TripleDESEncrypt(Scramble(content, kMasksC), pw, iv));
}

std::string CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  return Scramble(TripleDESDecrypt(FromBase64(content), pw, iv), kMasksC);
}

std::string CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return ToBase64(AESEncrypt(Scramble(content, kMasksT), pw, iv));
}

std::string CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return Scramble(AESDecrypt(FromBase64(content), pw, iv), kMasksT);
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv, Type type) {
  if (type == Type::C) return EncryptC(content, pw, iv);
  if (type == Type::T) return EncryptT(content, pw, iv);
  // Type N hands the content back unchanged, without looking at the key or IV.
  return type == Type::N ? std::string(content) : std::string();
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv, Type type) {
  if (type == Type::C) return DecryptC(content, pw, iv);
  if (type == Type::T) return DecryptT(content, pw, iv);
  return type == Type::N ? std::string(content) : std::string();
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view encryptType) {
  return Encrypt(content, pw, iv, ParseType(encryptType));
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view decryptType) {
  return Decrypt(content, pw, iv, ParseType(decryptType));
}

// Read from the settings at each call. The ciphers above do not fall back on these values, so a
// caller has to pass them.
std::string CryptUtils::DefaultKey() { return Settings::Text("cipher.key"); }
std::string CryptUtils::DefaultIv() { return Settings::Text("cipher.iv"); }

}  // namespace nayvo
