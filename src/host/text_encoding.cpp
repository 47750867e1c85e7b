/*
 * Turns the game's UTF-8 text into bytes and back, with '?' for whatever ASCII cannot hold.
 */
#include "host/text_encoding.h"

namespace nayvo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(char byte) { return (byte & 0x80) == 0; }
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(text);
  std::string bytes;
  for (const char byte : text) {
    // Only a character's first byte writes output: "é" is C3 A9, so C3 gives '?' and A9 is
    // dropped.
    if (!ContinuesCharacter(byte)) bytes += IsAscii(byte) ? byte : '?';
  }
  return bytes;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text(bytes);
  if (encoding == TextEncoding::Ascii) {
    for (char& byte : text) byte = IsAscii(byte) ? byte : '?';
  }
  return text;
}

}  // namespace nayvo
