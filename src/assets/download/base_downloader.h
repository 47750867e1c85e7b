#pragma once

#include <atomic>
#include <deque>
#include <map>

#include "assets/asset_bundle_info.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"

namespace nayvo {

enum class RequestStatus { Wait, Progressing, Success, Failed };

struct RequestInfo {
  BundleRecord assetBundleInfo;
  std::string savePath;
  /// An address, or the path of a local file.
  std::string url;
};

/// One bundle's download, and the queue of them all: one downloader to an address, a few at a time, in the order
/// they were asked for. Callbacks run on the main thread.
class BaseDownloader : public std::enable_shared_from_this<BaseDownloader> {
 public:
  using Callback = std::function<void(BaseDownloader&)>;

  static constexpr size_t MaxDownloads = 4;
  /// Bytes received in the last sampling window of a second or more.
  static inline std::int64_t TotalBandwidth = 0;

  /// `completed` runs exactly once; at once when that address's download is over already.
  static std::shared_ptr<BaseDownloader> DownloadAsync(const RequestInfo& info, Callback completed = {});
  /// The bundle manager calls it once a frame.
  static void UpdateAll();
  static std::int64_t TotalDownloadedBytes();

  virtual ~BaseDownloader() = default;

  RequestInfo info;
  std::atomic<RequestStatus> status = RequestStatus::Wait;
  /// To be read once the status is `Failed`.
  std::string error;
  std::atomic<std::int64_t> downloadedBytes = 0;
  /// Runs every frame of the download.
  Callback updated;

  /// 0 while the size is not known.
  float progress() const { return size_ > 0 ? static_cast<float>(downloadedBytes) / size_ : 0; }
  bool isDone() const { return status >= RequestStatus::Success; }
  /// Over once the callbacks have run.
  Wait WhenDone() {
    return Until([self = shared_from_this()] { return self->hasCompleted_; });
  }

 protected:
  virtual void Start() {}
  virtual void Complete();
  virtual void UpdateProgress() {}
  void Fail(std::string why);

  /// The record's size, or the one that the server announces. The record learns of that on completion.
  std::atomic<std::int64_t> size_ = 0;

 private:
  static void SampleBandwidth();

  static inline std::deque<std::shared_ptr<BaseDownloader>> Prepared;
  static inline std::vector<std::shared_ptr<BaseDownloader>> Progressing;
  /// By address, until the queue is next idle.
  static inline std::map<std::string, std::shared_ptr<BaseDownloader>> Cache;
  static inline double lastSampleTime = 0;
  static inline std::int64_t lastTotalDownloadedBytes = 0;

  Signal<BaseDownloader&> completed;
  bool hasCompleted_ = false;
};

}  // namespace nayvo
