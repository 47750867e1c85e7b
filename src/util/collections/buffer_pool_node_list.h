#pragma once

#include <vector>

namespace nayvo {

inline namespace QzFramework {

/// The list behind the pool's map. It only ever grows, and does not use the pool itself.
template <class T>
class BufferPoolNodeList {
 public:
  std::vector<T> buffer;

  int Count() const { return static_cast<int>(buffer.size()); }
  void EnsureCapacity() { buffer.reserve(buffer.capacity() == 0 ? kFirstCapacity : buffer.capacity() * 2); }
  T& Add(T item) { return Insert(Count(), std::move(item)); }

  /// An index outside the list appends.
  T& Insert(int index, T item) {
    if (buffer.size() == buffer.capacity()) EnsureCapacity();
    return *buffer.insert(index >= 0 && index < Count() ? buffer.begin() + index : buffer.end(), std::move(item));
  }

 private:
  static constexpr size_t kFirstCapacity = 4;
};

}  // namespace QzFramework

}  // namespace nayvo
