#include "engine/core/parallel.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace nayvo {
namespace {

/// A software rasteriser keeps the other cores for itself.
constexpr unsigned kMostHelpers = 7;

#ifdef __GLIBC__
/// Every thread shares the main heap, which gives back at a scene load what the helpers freed; a heap of their own
/// would keep it, and they decode large pictures. They allocate too little for the lock to matter. It must be set
/// before a second thread allocates.
const bool kOneHeap = mallopt(M_ARENA_MAX, 1);
#endif

/// Helpers wait for a batch and take its items one by one with the caller.
class Pool {
 public:
  Pool() {
    const unsigned helpers = std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 2u) - 1);
    for (unsigned i = 0; i < helpers; ++i) std::thread([this] { Serve(); }).detach();
  }

  void Run(size_t count, const std::function<void(size_t)>& work) {
    const std::scoped_lock running(runLock_);
    {
      const std::scoped_lock locked(lock_);
      work_ = &work;
      count_ = count;
      next_ = 0;
      busy_ = 0;
      failure_ = nullptr;
      ++batch_;
    }
    woken_.notify_all();
    TakeItems();
    std::unique_lock locked(lock_);
    done_.wait(locked, [&] { return busy_ == 0; });
    work_ = nullptr;
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void Serve() {
    uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock locked(lock_);
        woken_.wait(locked, [&] { return batch_ != seen; });
        seen = batch_;
      }
      TakeItems();
    }
  }

  void TakeItems() {
    {
      const std::scoped_lock locked(lock_);
      if (!work_) return;
      ++busy_;
    }
    for (size_t item; (item = next_.fetch_add(1)) < count_;) {
      try {
        (*work_)(item);
      } catch (...) {
        const std::scoped_lock locked(lock_);
        if (!failure_) failure_ = std::current_exception();
      }
    }
    const std::scoped_lock locked(lock_);
    if (--busy_ == 0) done_.notify_all();
  }

  std::mutex runLock_;
  std::mutex lock_;
  std::condition_variable woken_;
  std::condition_variable done_;
  const std::function<void(size_t)>* work_ = nullptr;
  size_t count_ = 0;
  std::atomic<size_t> next_ = 0;
  int busy_ = 0;
  uint64_t batch_ = 0;
  std::exception_ptr failure_;
};

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  if (count <= 1) {
    if (count == 1) work(0);
    return;
  }
  // Never freed: its helpers wait to the end of the process.
  static Pool& pool = *new Pool;
  pool.Run(count, work);
}

}  // namespace nayvo
