#pragma once

#include <zlib.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace nayvo {

/// Writes one gzip member, whose header can carry a file name and a comment, to a stream that it owns and closes when
/// it is disposed. A failure throws Error.
class GZipOutputStreamWithName {
 public:
  enum class OutputState { Header, Footer, Finished, Closed };

  GZipOutputStreamWithName(std::unique_ptr<std::ostream> baseOutputStream, const std::string& fileName,
                           const std::string& comment);
  /// `size` is that of the output buffer.
  GZipOutputStreamWithName(std::unique_ptr<std::ostream> baseOutputStream, int size);
  GZipOutputStreamWithName(const GZipOutputStreamWithName&) = delete;
  /// Finishes, but can only log a failure.
  ~GZipOutputStreamWithName();

  /// From 0 to 9.
  void SetLevel(int level);
  int GetLevel() const { return level_; }

  void Write(std::string_view bytes);
  /// Ends the member. Nothing can be written afterwards.
  void Finish();
  /// Finishes, flushes the stream and closes it by letting it go, as destroying a file stream closes its file. A second
  /// call does nothing.
  void Dispose();

 private:
  void Deflate(std::string_view bytes, int flush);
  /// Repeats a call of the deflater until it leaves room in the buffer.
  template <class Call>
  void Drain(Call call);

  /// None once closed.
  std::unique_ptr<std::ostream> output_;
  std::string fileName_;
  std::string comment_;
  std::vector<char> buffer_;
  int level_ = 6;
  gz_header header_{};
  z_stream deflater_{};
  OutputState state_ = OutputState::Header;
};

}  // namespace nayvo
