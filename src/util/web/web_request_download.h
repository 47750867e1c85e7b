#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <mutex>

#include "engine/io/http_request.h"
#include "engine/time/routine.h"
#include "util/web/content_download.h"

namespace nayvo {

/// Downloads one file on a thread of its own, and goes on from where a failed attempt stopped if the server's file
/// has not changed. The final file is replaced only by one of the length that the server announced; when it announced
/// none, the file is put in place all the same, but the attempt ends with `UnmatchedLength`. From the first start on,
/// the screen stays on and the app runs in the background until the program ends.
/// The callbacks run on whichever thread finds the news, mostly the download's, with its lock held: they must not
/// touch the scene, and log only through `ThreadLog`. A progress callback that throws while bytes are coming fails
/// the attempt with `DownloadError`; one that throws as the attempt ends is logged, and the attempt ends as it would
/// have.
class WebRequestDownload {
 public:
  enum class ErrorCodeEnum {
    None,
    Cancel,
    NoResponse,
    DownloadError,
    TimeOut,
    Abort,
    NotFound,
    Forbidden,
    SpaceNotEnough,
    FileMissing,
    UnmatchedLength,
  };
  /// Takes the bytes just read, the average speed in KB/s and the share that is done.
  using UpdateCallback = std::function<void(WebRequestDownload&, std::int64_t bytes, float speed, float done)>;
  using ErrorCallback = std::function<void(WebRequestDownload&)>;

  /// Milliseconds that the server may stay silent.
  static constexpr int TIMEOUT_TIME = 30000;

  /// A file's address is `url` followed by its name.
  explicit WebRequestDownload(std::string baseUrl) : url(std::move(baseUrl)) {}
  /// Ends a running attempt without calling back, and keeps its bytes.
  ~WebRequestDownload();

  /// Ends a running attempt first, as `Abort` does, or with `Cancel` when it was being cancelled. `limit` is in KB/s,
  /// and 0 is none. A name that leads out of `root` is `Forbidden`; when no thread can be had for it, `NoResponse`.
  void Start(const std::string& root, const std::string& localFileName, std::int64_t fullLength,
             UpdateCallback onUpdate, ErrorCallback onError, std::int64_t limit = 0);
  /// `Start`, and then waits until the attempt has ended.
  Routine StartYield(std::string root, std::string localFileName, std::int64_t fullLength, UpdateCallback onUpdate,
                     ErrorCallback onError, std::int64_t limit = 0);
  Wait WaitForWebRequestDownload() const {
    return Until([this] { return isDone.load(); });
  }

  /// Fails a running attempt inside this call. One that is being cancelled is left to end with `Cancel`.
  void Abort();
  /// Asks the download's thread to fail it.
  void Cancel();

  std::atomic<bool> isDone = false;
  std::atomic<ErrorCodeEnum> errorCode = ErrorCodeEnum::None;
  /// Written in this attempt, and expected in the finished file (0 when the server does not say).
  std::atomic<std::int64_t> completedSize = 0;
  std::atomic<std::int64_t> totalSize = 0;
  float progress() const;
  /// Where the file of the latest start goes; empty when its folder or its name is.
  std::string fullName() const;

  static const char* NameOf(ErrorCodeEnum code);

 private:
  using Lock = std::lock_guard<std::recursive_mutex>;

  /// Runs a step under the lock, unless its attempt has ended. Answers whether the attempt goes on.
  bool Step(int attempt, const std::function<void()>& step);
  void Run(int attempt);
  HttpResponse Request(int attempt, bool ranged);
  void TakeAnswer(const HttpHead& head, bool ranged);
  bool TakeBody(int attempt, std::string_view bytes);
  void Finish(const HttpResponse& response);
  void Fail(ErrorCodeEnum code, const std::string& message = "");
  void EndAttempt(const std::function<void()>& report);

  const std::string url;
  mutable std::recursive_mutex lock_;
  std::string rootPath;
  std::string localName;
  std::int64_t speedLimit = 0;
  std::chrono::steady_clock::time_point beginTime;
  UpdateCallback onDownloadUpdate;
  ErrorCallback onDownloadError;
  /// There while an attempt runs.
  std::optional<ContentDownload> contentFile;
  /// Whether the answer said how long the file is.
  bool lengthAnnounced_ = false;
  /// Counts the starts, so that a thread can tell that its own attempt is over.
  int attempt_ = 0;
  /// Last, so that the threads are waited for before anything else goes.
  std::list<std::future<void>> workers_;
};

}  // namespace nayvo
