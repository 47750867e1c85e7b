#pragma once

#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace nayvo {

/// Picks the first usable address of a list, on a thread of its own. Its owner polls `IsDone`.
class URLVerifier {
 public:
  explicit URLVerifier(std::vector<std::string> url_group) : urls_(std::move(url_group)) {}

  /// A second call does nothing.
  void Start() {
    givenUp_ = givenUp_ || urls_.empty();
    if (!givenUp_ && !choice_.valid()) choice_ = std::async(std::launch::async, Choose, urls_);
  }

  /// Ends with no address, whatever the worker finds.
  void Abort() { givenUp_ = true; }

  bool IsDone() const {
    return givenUp_ || (choice_.valid() && choice_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
  }

  std::optional<std::string> URL() const { return IsDone() && !givenUp_ ? choice_.get() : std::nullopt; }

 private:
  /// No address is probed: each one counts as usable.
  static bool Verify(const std::string&) { return true; }

  static std::optional<std::string> Choose(const std::vector<std::string>& urls) {
    const auto found = std::ranges::find_if(urls, Verify);
    return found == urls.end() ? std::nullopt : std::optional(*found);
  }

  std::vector<std::string> urls_;
  std::shared_future<std::optional<std::string>> choice_;
  bool givenUp_ = false;
};

}  // namespace nayvo
