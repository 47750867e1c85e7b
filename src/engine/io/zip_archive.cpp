#include "engine/io/zip_archive.h"

#include <zip.h>

#include <array>
#include <memory>

#include "engine/core/error.h"

namespace nayvo {
namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

/// An archive that unpacks to more than this is refused instead of filling the memory.
constexpr zip_uint64_t kMostUnpackedBytes = 1 << 30;
constexpr int kBestCompression = 9;
/// The end record alone. The library writes nothing at all for an archive without entries.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) throw Error("not a zip archive");
  zip_source_keep(source.get());  // The archive has taken the first reference.
  return archive;
}

ZipArchive::Entry ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t& room) {
  zip_stat_t stat;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file || zip_stat_index(archive, index, 0, &stat) != 0) throw Error("zip archive: {}", zip_strerror(archive));
  if (stat.size > room) throw Error("the zip archive is too large");
  room -= stat.size;
  // The stated size may be a lie, so room is made only for what arrives. At the end the library checks the CRC.
  std::string bytes;
  std::array<char, BUFSIZ> piece;
  zip_int64_t count = 0;
  while (bytes.size() <= stat.size && (count = zip_fread(file.get(), piece.data(), piece.size())) > 0) {
    bytes.append(piece.data(), count);
  }
  if (count < 0 || bytes.size() != stat.size) throw Error("the zip entry {} is damaged", stat.name);
  return {stat.name, std::move(bytes)};
}

void AddEntry(zip_t* archive, const ZipArchive::Entry& entry, double modified) {
  zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), bytes, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(bytes);
    throw Error("cannot zip {}: {}", entry.name, zip_strerror(archive));
  }
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kBestCompression);
  zip_file_set_mtime(archive, index, static_cast<time_t>(modified), 0);
}

}  // namespace

std::vector<ZipArchive::Entry> ZipArchive::Read(std::string_view bytes) {
  if (bytes.empty()) throw Error("not a zip archive");
  const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  const Archive archive = Open(source, ZIP_RDONLY);
  std::vector<Entry> entries;
  zip_uint64_t room = kMostUnpackedBytes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i)
    entries.push_back(ReadEntry(archive.get(), i, room));
  return entries;
}

std::string ZipArchive::Write(const std::vector<Entry>& entries, double modified) {
  if (entries.empty()) return {kEmptyArchive, sizeof kEmptyArchive};
  const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const Entry& entry : entries) AddEntry(archive.get(), entry, modified);
  if (zip_close(archive.get()) != 0) throw Error("cannot zip: {}", zip_strerror(archive.get()));
  std::ignore = archive.release();  // Closing has freed it.

  zip_stat_t stat;
  zip_source_stat(target.get(), &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(target.get());
  zip_source_read(target.get(), bytes.data(), bytes.size());
  zip_source_close(target.get());
  return bytes;
}

}  // namespace nayvo
