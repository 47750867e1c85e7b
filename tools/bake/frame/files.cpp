/*
 * Reads, writes and hashes whole files as byte strings, and folds text to lower case.
 */
#include "bake/frame/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nayvo::bake {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The partial file lies in the target's own folder, so the rename stays within one file system
  // and can replace the target in one step.
  const std::filesystem::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk shows in the test below, before the old
  // file is replaced.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(partial, path);
}

uint64_t HashBytes(std::string_view bytes, uint64_t seed) {
  constexpr uint64_t kPrime = 0x100000001b3;
  for (const unsigned char byte : bytes) seed = (seed ^ byte) * kPrime;
  return seed;
}

std::string FoldCase(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace nayvo::bake
