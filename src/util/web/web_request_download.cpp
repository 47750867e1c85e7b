#include "util/web/web_request_download.h"

#include <filesystem>
#include <thread>

#include "engine/app/stay_awake.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/thread_log.h"
#include "engine/time/clock.h"

namespace nayvo {

using State = ContentDownload::ContentStateEnum;

namespace {

std::string WhatOf(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

}  // namespace

WebRequestDownload::~WebRequestDownload() {
  const Lock lock(lock_);
  contentFile.reset();
}

void WebRequestDownload::Start(const std::string& root, const std::string& localFileName, std::int64_t /*fullLength*/,
                               UpdateCallback onUpdate, ErrorCallback onError, std::int64_t limit) {
  StayAwake::Keep();
  const Lock lock(lock_);
  // A cancelled attempt ends as its next read step would have ended it.
  if (contentFile && contentFile->state == State::Canceling) Fail(ErrorCodeEnum::Cancel);
  Abort();
  rootPath = root;
  localName = localFileName;
  speedLimit = limit;
  onDownloadUpdate = std::move(onUpdate);
  onDownloadError = std::move(onError);
  isDone = false;
  errorCode = ErrorCodeEnum::None;
  completedSize = totalSize = 0;
  lengthAnnounced_ = false;
  ++attempt_;
  try {
    contentFile.emplace(PathInside(root, localFileName), Clock::UtcOffset());
  } catch (const Error& error) {
    return Fail(ErrorCodeEnum::Forbidden, error.what());
  } catch (const std::system_error& error) {
    return Fail(ErrorCodeEnum::DownloadError, error.what());
  }
  workers_.remove_if(
      [](const auto& worker) { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  try {
    workers_.push_back(std::async(std::launch::async, &WebRequestDownload::Run, this, attempt_));
  } catch (const std::system_error& error) {
    // No thread, so no request: as if it could not be sent.
    Fail(ErrorCodeEnum::NoResponse, error.what());
  }
}

Routine WebRequestDownload::StartYield(std::string root, std::string localFileName, std::int64_t /*fullLength*/,
                                       UpdateCallback onUpdate, ErrorCallback onError, std::int64_t limit) {
  Start(root, localFileName, 0, std::move(onUpdate), std::move(onError), limit);
  co_await WaitForWebRequestDownload();
}

void WebRequestDownload::Abort() {
  const Lock lock(lock_);
  if (contentFile && contentFile->state == State::Downloading) Fail(ErrorCodeEnum::Abort);
}

void WebRequestDownload::Cancel() {
  const Lock lock(lock_);
  if (contentFile) {
    contentFile->state = State::Canceling;
  } else {
    isDone = true;
  }
}

float WebRequestDownload::progress() const {
  const Lock lock(lock_);
  if (!contentFile) return isDone && completedSize > 0 && errorCode == ErrorCodeEnum::None ? 1 : 0;
  return totalSize > 0 ? static_cast<float>(contentFile->Length()) / totalSize : 0;
}

std::string WebRequestDownload::fullName() const {
  const Lock lock(lock_);
  return rootPath.empty() || localName.empty() ? "" : (std::filesystem::path(rootPath) / localName).string();
}

const char* WebRequestDownload::NameOf(ErrorCodeEnum code) {
  constexpr const char* kNames[] = {"None",           "Cancel",      "NoResponse",     "DownloadError",
                                    "TimeOut",        "Abort",       "NotFound",       "Forbidden",
                                    "SpaceNotEnough", "FileMissing", "UnmatchedLength"};
  return kNames[static_cast<int>(code)];
}

bool WebRequestDownload::Step(int attempt, const std::function<void()>& step) {
  const Lock lock(lock_);
  const auto isRunning = [&] { return attempt == attempt_ && contentFile; };
  if (isRunning() && contentFile->state == State::Canceling) Fail(ErrorCodeEnum::Cancel);
  try {
    if (isRunning()) step();
  } catch (const std::system_error& error) {
    const bool full = error.code().value() == ENOSPC || error.code().value() == EDQUOT;
    if (isRunning()) Fail(full ? ErrorCodeEnum::SpaceNotEnough : ErrorCodeEnum::DownloadError, error.what());
  } catch (...) {
    // A progress callback may throw anything.
    if (isRunning()) Fail(ErrorCodeEnum::DownloadError, WhatOf(std::current_exception()));
  }
  return isRunning();
}

void WebRequestDownload::Fail(ErrorCodeEnum code, const std::string& message) {
  if (!message.empty())
    ThreadLog::Error(fmt::format("WebRequestDownload - \"{}\" download failed!\nMessage:{}", localName, message));
  ThreadLog::Error(fmt::format("OnFailed: {}", NameOf(code)));
  ThreadLog::Error(fmt::format("{}{}\n==>ERROR_CODE:{}", url, localName, NameOf(code)));
  errorCode = code;
  EndAttempt([this, callback = onDownloadError] {
    if (callback) callback(*this);
  });
}

void WebRequestDownload::EndAttempt(const std::function<void()>& report) {
  contentFile.reset();
  const int ended = attempt_;
  try {
    report();
  } catch (...) {
    // The attempt is over all the same, or whoever waits for its end would wait for ever.
    ThreadLog::Error(fmt::format("WebRequestDownload - \"{}\" callback failed!\nMessage:{}", localName,
                                 WhatOf(std::current_exception())));
  }
  if (attempt_ != ended) return;  // The callback has begun another.
  isDone = true;
}

}  // namespace nayvo
