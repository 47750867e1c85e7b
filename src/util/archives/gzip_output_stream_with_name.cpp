/*
 * Compresses bytes into a gzip stream as they arrive and passes the result to the owned stream
 * through a fixed buffer. The state only moves forward: the first bytes, or finishing without any,
 * send the header, then come the data and the trailer, and closing lets the output go. Name and
 * comment must be in place before the header is sent.
 */
#include "util/archives/gzip_output_stream_with_name.h"

#include <utility>

#include "engine/core/logged_attempt.h"
#include "engine/time/clock.h"
#include "host/text_encoding.h"

namespace nayvo {
namespace {

constexpr int kUsualBufferSize = 4096;
constexpr int kSmallestBufferSize = 512;
/// Asks zlib for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr int kUnknownSystem = 255;

// Null makes zlib leave the field out of the header. Otherwise it reads up to the terminating
// zero, so the string must stay alive and unchanged until the header is written.
Bytef* HeaderField(std::string& text) { return text.empty() ? nullptr : reinterpret_cast<Bytef*>(text.data()); }

}  // namespace

GZipOutputStreamWithName::GZipOutputStreamWithName(std::unique_ptr<std::ostream> baseOutputStream, int size)
    : output_(std::move(baseOutputStream)), buffer_(std::max(size, kSmallestBufferSize)) {
  if (!output_) throw Error("a gzip stream needs a stream to write to");
  if (deflateInit2(&deflater_, level_, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("cannot start to deflate");
  }
  header_.os = kUnknownSystem;
  // zlib keeps the pointer and reads the header at the first `deflate`, which is why the other
  // constructor can still fill in the name and comment afterwards.
  deflateSetHeader(&deflater_, &header_);
}

GZipOutputStreamWithName::GZipOutputStreamWithName(std::unique_ptr<std::ostream> baseOutputStream,
                                                   const std::string& fileName, const std::string& comment)
    : GZipOutputStreamWithName(std::move(baseOutputStream), kUsualBufferSize) {
  fileName_ = EncodeText(fileName, TextEncoding::Ascii);
  comment_ = EncodeText(comment, TextEncoding::Ascii);
  header_.name = HeaderField(fileName_);
  header_.comment = HeaderField(comment_);
}

GZipOutputStreamWithName::~GZipOutputStreamWithName() {
  LoggedAttempt([this] { Dispose(); });
  deflateEnd(&deflater_);
}

template <class Call>
void GZipOutputStreamWithName::Drain(Call call) {
  // A full buffer may mean that more output waits. With 4096 bytes of room, 10000 bytes take three
  // calls, the last leaving 2288 free.
  do {
    deflater_.next_out = reinterpret_cast<Bytef*>(buffer_.data());
    deflater_.avail_out = buffer_.size();
    call();
    if (!output_->write(buffer_.data(), buffer_.size() - deflater_.avail_out))
      throw Error("cannot write the gzip stream");
  } while (deflater_.avail_out == 0);
}

void GZipOutputStreamWithName::SetLevel(int level) {
  if (level < Z_NO_COMPRESSION || level > Z_BEST_COMPRESSION) throw std::out_of_range("Compression level must be 0-9");
  // Takes effect at the next write or at the finish, not at once.
  level_ = level;
}

void GZipOutputStreamWithName::Deflate(std::string_view bytes, int flush) {
  if (state_ == OutputState::Header) {
    // The header goes out before the level is set, which keeps its extra flags at 0.
    header_.time = static_cast<uLong>(Clock::Wall());
    state_ = OutputState::Footer;
    Drain([this] { deflate(&deflater_, Z_NO_FLUSH); });
  }
  // Runs before the new input is attached, so these bytes are coded wholly at the current level.
  Drain([this] { deflateParams(&deflater_, level_, Z_DEFAULT_STRATEGY); });
  deflater_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  deflater_.avail_in = bytes.size();
  Drain([this, flush] { deflate(&deflater_, flush); });
}

void GZipOutputStreamWithName::Write(std::string_view bytes) {
  if (state_ >= OutputState::Finished) throw Error("Write not permitted in current state");
  Deflate(bytes, Z_NO_FLUSH);
}

void GZipOutputStreamWithName::Finish() {
  if (state_ >= OutputState::Finished) return;
  Deflate({}, Z_FINISH);
  state_ = OutputState::Finished;
}

void GZipOutputStreamWithName::Dispose() {
  if (state_ == OutputState::Closed) return;
  Finish();
  // Set before the flush, so that a failed flush is reported once and not tried again by the
  // destructor.
  state_ = OutputState::Closed;
  const bool flushed = static_cast<bool>(output_->flush());
  output_.reset();
  if (!flushed) throw Error("cannot write the gzip stream");
}

}  // namespace nayvo
