#include "util/web/content_download.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/core/thread_log.h"

namespace nayvo {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
/// A server may name a later time than the trailer can hold.
constexpr std::int64_t kLastSecond = INT64_MAX / kTicksPerSecond;

[[noreturn]] void ThrowLastError(const std::string& file) {
  throw std::system_error(errno, std::generic_category(), file);
}

int OpenFile(const std::string& path) { return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644); }

}  // namespace

ContentDownload::ContentDownload(std::string path, int utcOffset)
    : fileFullName(std::move(path)), temporary_(fileFullName + TEMP_EXTENSION_NAME), utcOffset_(utcOffset) {
  std::filesystem::create_directories(std::filesystem::absolute(fileFullName).parent_path());
  const char* how = std::filesystem::exists(temporary_) ? "read old file" : "create new file";
  ThreadLog::Info(fmt::format("WebRequestDownload - OpenFile - {}\n{}", how, temporary_));
  fs = OpenFile(temporary_);
  if (fs < 0) {
    ThreadLog::Error(
        fmt::format("WebRequestDownload - OpenFile:{}\n{}", std::generic_category().message(errno), temporary_));
    unlink(temporary_.c_str());
    fs = OpenFile(temporary_);
  }
  if (fs < 0) ThrowLastError(temporary_);
  ReadTrailer();
  CutTo(lastTimeCompletedLength);
}

ContentDownload::~ContentDownload() {
  if (state != ContentStateEnum::Completed) {
    const std::int64_t seconds = answeredModified.value_or(0) + utcOffset_ + kSecondsBefore1970;
    const std::int64_t ticks = std::min(seconds, kLastSecond) * kTicksPerSecond;
    const std::string trailer = fmt::format("{:0{}}", ticks, FILE_LAST_MODIFIED_SIZE);
    const bool kept =
        answeredModified && pwrite(fs, trailer.data(), trailer.size(), length_) == FILE_LAST_MODIFIED_SIZE;
    if (!kept) unlink(temporary_.c_str());
  }
  close(fs);
}

void ContentDownload::ReadTrailer() {
  const std::int64_t kept = lseek(fs, 0, SEEK_END) - FILE_LAST_MODIFIED_SIZE;
  char digits[FILE_LAST_MODIFIED_SIZE];
  if (kept <= 0 || pread(fs, digits, sizeof digits, kept) != sizeof digits) return;
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(std::begin(digits), std::end(digits), ticks);
  if (error != std::errc() || end != std::end(digits) || ticks < 0) return;
  lastTimeCompletedLength = kept;
  lastModified = ticks / kTicksPerSecond - kSecondsBefore1970 - utcOffset_;
}

void ContentDownload::CutTo(std::int64_t length) {
  if (ftruncate(fs, length) != 0) ThrowLastError(temporary_);
  length_ = length;
}

void ContentDownload::DiscardKeptBytes() {
  CutTo(0);
  lastTimeCompletedLength = 0;
}

void ContentDownload::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fs, bytes.data(), bytes.size(), length_);
    if (written < 0) ThrowLastError(temporary_);
    length_ += written;
    bytes.remove_prefix(written);
  }
}

void ContentDownload::Finish() {
  std::filesystem::rename(temporary_, fileFullName);
  state = ContentStateEnum::Completed;
}

}  // namespace nayvo
