/*
 * Runs MD5 and LZMA work on background threads and reports the results on the main thread. Each
 * job is a component on an object of its own: the first frame starts the thread, later frames poll
 * the future, and the finished job destroys its object and calls back. The callbacks may therefore
 * use the scene, while the work itself must not.
 */
#include <future>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "host/crypt/crypt_utils.h"

namespace nayvo {
namespace {

/// Starts work on a thread of its own in its first frame, and hands the result over on the main thread.
class PolledJob : public Component {
 public:
  using Result = std::future<std::string>;

  PolledJob(std::function<std::string()> work, std::function<void(Result&)> onFinished)
      : work_(std::move(work)), onFinished_(std::move(onFinished)) {}

 private:
  // Without the explicit async policy the work could be deferred, and polling would then never
  // find it ready.
  void OnFirstFrame() override { result_ = std::async(std::launch::async, std::move(work_)); }

  void OnFrame() override {
    // A wait of zero seconds only polls, so the frame is not held up. The future is also invalid
    // once `onFinished_` has taken the result, which keeps a job from reporting twice.
    if (!result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    GetObject().Destroy();
    onFinished_(result_);
  }

  /// A scene change must not wait for the worker, so an unfinished job is left to end with the program.
  void OnRemoved() override {
    // The destructor of a future from `std::async` blocks until its thread is done, so the future
    // is moved here instead of being destroyed with the component.
    static std::vector<Result> abandoned;
    if (result_.valid()) abandoned.push_back(std::move(result_));
  }

  std::function<std::string()> work_;
  std::function<void(Result&)> onFinished_;
  Result result_;
};

using MD5Thread = PolledJob;
using LZMAThread = PolledJob;

void StartLzmaJob(void (*code)(const std::string&, const std::string&), const std::string& inFile,
                  const std::string& outFile, const std::string& key, CryptUtils::JobCallback onFinished) {
  // Captures copies, because the parameters are references and the thread outlives this call. An
  // error is returned as its text, and an empty text means success.
  const auto work = [=]() -> std::string {
    try {
      code(inFile, outFile);
      return {};
    } catch (const std::exception& error) {
      return error.what();
    }
  };
  Object::Create("__LZMAThread__").Add<LZMAThread>(work, [=](PolledJob::Result& result) {
    const std::string failure = result.get();
    if (!failure.empty()) Log::Error("{}", failure);
    // The key is handed back untouched, so one callback can tell several jobs apart.
    if (onFinished) onFinished(key, failure.empty());
  });
}

}  // namespace

void CryptUtils::Md5Asyn(std::string bytes, DigestCallback onfinished) {
  auto work = [bytes = std::move(bytes)] { return Md5(bytes); };
  Object::Create("__MD5Thread__").Add<MD5Thread>(std::move(work), [onfinished](PolledJob::Result& result) {
    // Written on the main thread only, and with several jobs it holds the digest of the one that
    // finished last.
    lastMd5Value = result.get();
    if (onfinished) onfinished(lastMd5Value);
  });
}

void CryptUtils::Md5FromFileAsyn(const std::string& filePath, DigestCallback onfinished) {
  // The file is read here on the calling thread, and only the hashing runs in the background.
  Md5Asyn(RequireFile(filePath), std::move(onfinished));
}

void CryptUtils::CompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                      JobCallback onFinished) {
  StartLzmaJob(CompressFileLZMA, inFile, outFile, key, std::move(onFinished));
}

void CryptUtils::DecompressFileLZMAAsyn(const std::string& inFile, const std::string& outFile, const std::string& key,
                                        JobCallback onFinished) {
  StartLzmaJob(DecompressFileLZMA, inFile, outFile, key, std::move(onFinished));
}

}  // namespace nayvo
