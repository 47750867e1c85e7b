#pragma once

#include <string>

namespace nayvo {

/// Single files to the LZMA-alone layout and back. A failure is logged and answers false, as does coding a file onto
/// itself.
class Compress {
 public:
  /// Only a name: the files are not 7z archives.
  static constexpr const char* EXTENSION = ".7z";

  /// The extension counts, and is removed, wherever it stands in the name.
  static bool IsCompressFile(const std::string& file_name) { return file_name.find(EXTENSION) != std::string::npos; }
  static std::string GetCompressFileName(const std::string& file_name) { return file_name + EXTENSION; }
  static std::string GetDefaultFileName(const std::string& compress_file_name);

  /// With no `out_file`, its name follows from the input's.
  static bool CompressFile(const std::string& in_file, const std::string& out_file = "");
  static bool DecompressFile(const std::string& in_file, const std::string& out_file = "");
  static bool CompressFileLZMA(const std::string& inFile, const std::string& outFile);
  static bool DecompressFileLZMA(const std::string& inFile, const std::string& outFile);

  /// The layout holds one file only: see `ZipHelper` for folders.
  static bool CompressDirectory(const std::string& /*dir*/, const std::string& /*outFile*/) { return false; }
};

}  // namespace nayvo
