#include <lzma.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/crypt/crypt_utils.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

/// The properties byte (lc 3, lp 0, pb 2) and the dictionary size that follow from the options below.
constexpr std::string_view kProperties("\x5D\x00\x00\x40\x00", 5);
constexpr size_t kSignatureSize = 4;
constexpr std::uint32_t kDictionarySize = 4 << 20;
/// A header may ask for any dictionary; one this large is refused rather than allocated.
constexpr std::uint64_t kDecoderMemoryLimit = 256 << 20;
constexpr size_t kChunkSize = 16 << 10;

struct Coder {
  lzma_stream stream = LZMA_STREAM_INIT;
  ~Coder() { lzma_end(&stream); }
};

void Check(lzma_ret status, const std::string& file) {
  if (status != LZMA_OK) throw std::runtime_error(file + ": the LZMA data is damaged or cannot be coded");
}

std::ifstream OpenInput(const std::string& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw std::runtime_error(file + ": cannot be opened");
  return input;
}

void Pump(lzma_stream& stream, const std::string& inFile, std::ostream& output) {
  std::ifstream input = OpenInput(inFile);
  std::array<char, kChunkSize> from;
  std::array<char, kChunkSize> to;
  for (lzma_ret status = LZMA_OK; status != LZMA_STREAM_END;) {
    Check(status, inFile);
    if (stream.avail_in == 0 && input) {
      input.read(from.data(), from.size());
      stream.next_in = reinterpret_cast<const std::uint8_t*>(from.data());
      stream.avail_in = input.gcount();
    }
    stream.next_out = reinterpret_cast<std::uint8_t*>(to.data());
    stream.avail_out = to.size();
    status = lzma_code(&stream, input ? LZMA_RUN : LZMA_FINISH);
    output.write(to.data(), to.size() - stream.avail_out);
  }
}

/// The output grows beside its final place and takes it only once it is whole.
void CodeFile(lzma_stream& stream, std::string_view header, const std::string& inFile, const std::string& outFile) {
  std::string partial = outFile + ".partial";
  while (fs::exists(partial)) partial += '~';  // That name may be taken, even by the input.
  try {
    std::ofstream output(partial, std::ios::binary);
    output << header;
    Pump(stream, inFile, output);
    output.close();
    if (!output) throw std::runtime_error(outFile + ": cannot be written");
    fs::rename(partial, outFile);
  } catch (...) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}

}  // namespace

void CryptUtils::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  std::string header(kProperties);
  const std::uint64_t length = fs::file_size(inFile);
  for (int shift = 0; shift < 64; shift += 8) header += static_cast<char>(length >> shift);

  lzma_options_lzma options;
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  options.dict_size = kDictionarySize;
  options.ext_flags = 0;  // No end marker: the header holds the length.
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  Coder coder;
  Check(lzma_raw_encoder(&coder.stream, filters), inFile);
  CodeFile(coder.stream, header, inFile, outFile);
}

void CryptUtils::DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
  Coder coder;
  Check(lzma_alone_decoder(&coder.stream, kDecoderMemoryLimit), inFile);
  CodeFile(coder.stream, "", inFile, outFile);
}

bool CryptUtils::IsLZMACompressFile(const std::string& filePath) {
  std::string start(kSignatureSize, '\0');
  return OpenInput(filePath).read(start.data(), kSignatureSize) && kProperties.starts_with(start);
}

}  // namespace nayvo
