/*
 * Downloads one bundle into its save path, going on from a partial file with an HTTP range
 * request. Start chooses the resume point and launches a thread that runs Transfer. There the
 * response head goes through TakeAnswer, which opens the writer, the body pieces are appended, and
 * CheckFile judges the closed file. Until the head arrives downloadedBytes is the offset asked
 * for; afterwards it counts the bytes of the file so far.
 */
#include "assets/download/http_web_request_downloader.h"

#include <zlib.h>

#include <filesystem>

#include "engine/core/error.h"
#include "engine/io/http.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

constexpr int kPartialContent = 206;
constexpr int kFirstErrorStatus = 300;
constexpr int kRangeNotSatisfiable = 416;

std::uint32_t CrcOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<char, BUFSIZ> piece;
  uLong crc = 0;
  // The last piece usually ends in a failed read, so the loop tests the byte count and not the
  // stream.
  while (file.read(piece.data(), piece.size()).gcount() > 0) {
    crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), file.gcount());
  }
  return crc;
}

/// Bytes of another version of the bundle would spoil every later attempt too.
void Discard(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

}  // namespace

void HttpWebRequestDownloader::Start() {
  try {
    const std::int64_t stored = FileHelper::GetFileSize(info.savePath);
    if (stored > 0 && stored == size_) {
      status = RequestStatus::Success;
      return;
    }
    // Fetching the last byte again keeps the range from being empty. A file that is too long is of no use.
    const bool usable = stored > 0 && (size_ == 0 || stored < size_);
    // With 1000 of 5000 bytes stored, this gives 999 and Transfer asks for "bytes=999-".
    downloadedBytes = usable ? stored - 1 : 0;
    FileHelper::ConfirmDirectory(fs::absolute(info.savePath).parent_path());
    _thread = std::jthread([this](const std::stop_token& stop) { Transfer(stop); });
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}

void HttpWebRequestDownloader::OpenWriter(std::int64_t keptBytes) {
  downloadedBytes = keptBytes;
  writer.rdbuf()->pubsetbuf(buffer_.data(), std::ssize(buffer_));
  // Opening with `in` keeps the stored bytes, where plain output mode would empty the file. The
  // seek then overwrites from the first refetched byte.
  writer.open(info.savePath, keptBytes > 0 ? std::ios::binary | std::ios::in : std::ios::binary);
  writer.seekp(keptBytes);
}

void HttpWebRequestDownloader::TakeAnswer(const HttpHead& head) {
  const bool resumed = head.status == kPartialContent;
  if (head.status == kRangeNotSatisfiable) Discard(info.savePath);
  if (head.status >= kFirstErrorStatus) throw Error("The server answered {}", head.status);
  if (resumed && head.rangeStart != downloadedBytes.load()) throw Error("The server sent another range");
  // Any accepted status but 206 brings the whole file, so writing starts again at 0.
  OpenWriter(resumed ? downloadedBytes.load() : 0);
  // A resumed answer's length covers only the remainder: 999 + 4001 gives 5000.
  if (size_ == 0 && head.contentLength) size_ = downloadedBytes + *head.contentLength;
}

std::string HttpWebRequestDownloader::CheckFile(const HttpResponse& response) const {
  if (!writer) return "Cannot write " + info.savePath;
  if (size_ != 0 && downloadedBytes != size_) {
    return fmt::format("HttpWebRequestDownloader length {} mismatch to {}", downloadedBytes.load(), size_.load());
  }
  const std::uint32_t crc = info.assetBundleInfo->crc;
  // A transfer error is returned before the CRC is looked at, so a partial file stays for the next
  // attempt.
  if (!response.error.empty() || crc == 0 || crc == CrcOfFile(info.savePath)) return response.error;
  Discard(info.savePath);
  return "The file does not have the expected CRC";
}

void HttpWebRequestDownloader::Transfer(const std::stop_token& stop) {
  std::string failure;
  HttpRequest request{.url = Http::FileAddress(info.url), .timesOutOnlyWhenIdle = true, .useHttp10 = true};
  if (downloadedBytes > 0) request.headers.emplace_back("Range", fmt::format("bytes={}-", downloadedBytes.load()));
  request.onHead = [&](const HttpHead& head) {
    try {
      TakeAnswer(head);
    } catch (const Error& refusal) {
      failure = refusal.what();
    }
    return failure.empty();
  };
  request.onData = [this](std::string_view bytes) {
    downloadedBytes += std::ssize(bytes);
    // The count rises before the test, so a piece that overruns the size is not written, yet
    // CheckFile still sees the mismatch.
    return (size_ == 0 || downloadedBytes <= size_) && writer.write(bytes.data(), std::ssize(bytes));
  };
  const HttpResponse response = Http::SendAndWait(request, [&stop] { return !stop.stop_requested(); });

  if (!writer.is_open() && failure.empty()) failure = response.error;
  if (!failure.empty()) return Fail(failure);
  // Closing flushes the buffer. CheckFile needs that, as it reads the file by its path and tests
  // the writer for failed writes.
  writer.close();
  if (failure = CheckFile(response); !failure.empty()) return Fail(failure);
  size_ = downloadedBytes.load();
  status = RequestStatus::Success;
}

}  // namespace nayvo
