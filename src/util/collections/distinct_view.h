#pragma once

#include <functional>
#include <ranges>
#include <unordered_set>

namespace nayvo {

/// The first item of each key of a range, in order. Keys are asked for only as it is walked, and afresh on each walk.
template <std::ranges::view Source, class KeySelector>
class DistinctView {
 public:
  class Iterator {
   public:
    explicit Iterator(DistinctView& view) : view_(view), at_(view.source_.begin()) { SkipSeen(); }

    decltype(auto) operator*() const { return *at_; }
    bool operator==(std::default_sentinel_t) const { return at_ == view_.source_.end(); }
    Iterator& operator++() {
      ++at_;
      SkipSeen();
      return *this;
    }

   private:
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, std::ranges::range_reference_t<Source>>>;

    void SkipSeen() {
      while (*this != std::default_sentinel && !seen_.insert(std::invoke(view_.keySelector_, *at_)).second) ++at_;
    }

    DistinctView& view_;
    std::ranges::iterator_t<Source> at_;
    std::unordered_set<Key> seen_;
  };

  DistinctView(Source source, KeySelector keySelector)
      : source_(std::move(source)), keySelector_(std::move(keySelector)) {}

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Source source_;
  KeySelector keySelector_;
};

}  // namespace nayvo
