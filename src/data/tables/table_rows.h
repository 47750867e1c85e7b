#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nayvo {

/// A map from key text to row that is walked in table order. It does not own its rows.
template <typename Row>
class TableRows {
 public:
  using Entry = std::pair<std::string, const Row*>;

  /// The row stored under `key`, or null.
  const Row* Find(std::string_view key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
  }

  void Add(std::string key, const Row& row) {
    byKey_.emplace(key, &row);
    entries_.emplace_back(std::move(key), &row);
  }

  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, const Row*, std::less<>> byKey_;
};

}  // namespace nayvo
