/*
 * Codes one file at a time through CryptUtils: the output name is derived if none was given, and
 * both directions then pass one guard that turns an exception into false.
 */
#include "util/archives/compress.h"

#include <filesystem>

#include "engine/core/logged_attempt.h"
#include "engine/core/text.h"
#include "host/crypt/crypt_utils.h"

namespace nayvo {
namespace {

bool Code(void (*code)(const std::string&, const std::string&), const std::string& inFile, const std::string& outFile) {
  return LoggedAttempt([&] {
    std::error_code missing;
    // Compares the files themselves, so two spellings of one path are caught. An output that does
    // not exist yet only sets `missing`, and coding goes on.
    if (std::filesystem::equivalent(inFile, outFile, missing)) throw Error("{} would be written over itself", inFile);
    code(inFile, outFile);
  });
}

}  // namespace

std::string Compress::GetDefaultFileName(const std::string& compress_file_name) {
  // "a.7z.b.7z" becomes "a.b". A name without the extension stays as it is, so the guard refuses
  // to decompress an existing file of that name.
  return ReplaceAll(compress_file_name, EXTENSION, "");
}

bool Compress::CompressFile(const std::string& in_file, const std::string& out_file) {
  return CompressFileLZMA(in_file, out_file.empty() ? GetCompressFileName(in_file) : out_file);
}

bool Compress::DecompressFile(const std::string& in_file, const std::string& out_file) {
  return DecompressFileLZMA(in_file, out_file.empty() ? GetDefaultFileName(in_file) : out_file);
}

bool Compress::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  return Code(CryptUtils::CompressFileLZMA, inFile, outFile);
}
bool Compress::DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  return Code(CryptUtils::DecompressFileLZMA, inFile, outFile);
}

}  // namespace nayvo
