/*
 * Carries one download attempt from the request to the finished file. Run first asks whether the
 * file has changed, and asks for the missing bytes if it has not; the head of an answer goes to
 * TakeAnswer, its bytes to TakeBody and the outcome to Finish. Shared state is touched inside
 * Step, which holds the lock and refuses once the attempt is over, so a thread left behind by a
 * newer start changes nothing.
 */
#include <fmt/core.h>

#include <ctime>
#include <thread>

#include "engine/io/http.h"
#include "engine/time/local_time.h"
#include "util/web/web_request_download.h"

// What the download's own thread does.
namespace nayvo {
namespace {

using Code = WebRequestDownload::ErrorCodeEnum;

enum Status { kWhole = 200, kPartial = 206, kUnchanged = 304, kForbidden = 403, kNotFound = 404 };

constexpr auto kPauseWhenTooFast = std::chrono::milliseconds(100);
constexpr float kKilobyte = 1024;

std::string HttpDate(std::optional<std::int64_t> time) {
  return time ? LocalTime::Format(static_cast<double>(*time), "%a, %d %b %Y %H:%M:%S GMT")
              : "Mon, 01 Jan 0001 00:00:00 GMT";
}

}  // namespace

void WebRequestDownload::Run(int attempt) {
  HttpResponse response = Request(attempt, false);
  // A 304 means that the kept bytes still belong to the server's file, so only the rest is asked
  // for. If none were kept, TakeAnswer has already failed the attempt, and nothing more is sent.
  if (response.status == kUnchanged) response = Request(attempt, true);
  Step(attempt, [&] { Finish(response); });
}

HttpResponse WebRequestDownload::Request(int attempt, bool ranged) {
  HttpRequest request{
      .url = {},
      .headers = {{"Accept-Encoding", "identity"}, {"Connection", "close"}},
      .timeout = TIMEOUT_TIME / 1000.f,
      .timesOutOnlyWhenIdle = true,
      .onHead = [=, this](const HttpHead& head) { return Step(attempt, [&] { TakeAnswer(head, ranged); }); },
      .onData = [=, this](std::string_view bytes) { return TakeBody(attempt, bytes); },
  };
  // The clock starts anew with the ranged request, so the average speed leaves out the time spent
  // on the first one.
  const bool running = Step(attempt, [&] {
    beginTime = std::chrono::steady_clock::now();
    request.url = url + localName;
    if (ranged) request.headers.emplace_back("Range", fmt::format("bytes={}-", contentFile->lastTimeCompletedLength));
    if (!ranged) request.headers.emplace_back("If-Modified-Since", HttpDate(contentFile->lastModified));
  });
  return running ? Http::SendAndWait(request, [&] { return Step(attempt, [] {}); }) : HttpResponse();
}

void WebRequestDownload::TakeAnswer(const HttpHead& head, bool ranged) {
  const std::int64_t kept = contentFile->lastTimeCompletedLength;
  switch (head.status) {
    case kWhole: contentFile->DiscardKeptBytes(); break;
    case kPartial:
      // Bytes from any other offset would leave a gap or an overlap in the file.
      if (head.rangeStart != kept) return Fail(Code::DownloadError);
      break;
    case kUnchanged:
      if (ranged || kept == 0) Fail(Code::Abort);
      return;
    case kForbidden: return Fail(Code::Forbidden);
    case kNotFound: return Fail(Code::NotFound);
    default: return Fail(Code::NoResponse);
  }
  lengthAnnounced_ = head.contentLength.has_value();
  // The length of a partial answer counts only what is still to come: 400 bytes kept and 600
  // announced make 1000.
  totalSize = head.contentLength ? contentFile->Length() + *head.contentLength : 0;
  // Being set also tells Finish that the server did answer.
  contentFile->answeredModified = head.lastModified.value_or(std::time(nullptr));
}

bool WebRequestDownload::TakeBody(int attempt, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size(); done += ContentDownload::BUFFER_SIZE) {
    const std::string_view piece = bytes.substr(done, ContentDownload::BUFFER_SIZE);
    bool tooFast = false;
    const bool running = Step(attempt, [&] {
      contentFile->Write(piece);
      completedSize += std::ssize(piece);
      const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - beginTime;
      const float speed = completedSize / kKilobyte / elapsed.count();
      tooFast = speedLimit > 0 && speed > speedLimit;
      if (const UpdateCallback callback = onDownloadUpdate) callback(*this, std::ssize(piece), speed, progress());
    });
    if (!running) return false;
    // Sleeps outside the step, so that the lock is free for Abort and Cancel meanwhile.
    if (tooFast) std::this_thread::sleep_for(kPauseWhenTooFast);
  }
  return true;
}

void WebRequestDownload::Finish(const HttpResponse& response) {
  // Silence before the first answer is TimeOut; silence in the middle of the file is
  // DownloadError.
  const bool silent = response.error == HttpResponse::kTimeout && !contentFile->answeredModified;
  if (!response.error.empty()) return Fail(silent ? Code::TimeOut : Code::DownloadError, response.error);
  if (contentFile->Length() == 0 || (totalSize != 0 && contentFile->Length() != totalSize))
    return Fail(Code::UnmatchedLength);
  try {
    contentFile->Finish();
  } catch (const std::system_error&) {
    return Fail(Code::FileMissing);
  }
  // The file is in place, but nothing says that all of it came.
  if (!lengthAnnounced_) return Fail(Code::UnmatchedLength);
  EndAttempt([this, callback = onDownloadUpdate] {
    if (callback) callback(*this, 0, 0, 1);
  });
}

}  // namespace nayvo
