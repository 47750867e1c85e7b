#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nayvo {

/// The file side of one attempt of a `WebRequestDownload`. The bytes grow in a temporary file beside the final one.
/// A failed attempt leaves them there with a trailer, the server's last-modified time, for the next to go on from.
class ContentDownload {
 public:
  enum class ContentStateEnum { Downloading, Canceling, Completed, Failed };

  static constexpr const char* TEMP_EXTENSION_NAME = ".download";
  /// The trailer: the local time in ticks of 100 ns since year 1, as this many decimal digits.
  static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
  static constexpr int BUFFER_SIZE = 1024;

  /// Takes up what an earlier attempt left. Throws `std::system_error`, as writing and finishing do.
  ContentDownload(std::string fileFullName, int utcOffset);
  ContentDownload(const ContentDownload&) = delete;
  /// Unless it was finished, keeps the bytes when the server had answered and deletes them when it had not.
  ~ContentDownload();

  ContentStateEnum state = ContentStateEnum::Downloading;
  /// What the earlier attempt left, and how old the server said it was, in seconds since 1970 in UTC.
  std::int64_t lastTimeCompletedLength = 0;
  std::optional<std::int64_t> lastModified;
  /// The same time from this attempt's answer.
  std::optional<std::int64_t> answeredModified;

  std::int64_t Length() const { return length_; }
  void DiscardKeptBytes();
  void Write(std::string_view bytes);
  /// Puts the file in its final place.
  void Finish();

 private:
  void ReadTrailer();
  void CutTo(std::int64_t length);

  std::string fileFullName;
  std::string temporary_;
  int utcOffset_;
  int fs = -1;
  std::int64_t length_ = 0;
};

}  // namespace nayvo
