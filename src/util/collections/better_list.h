#pragma once

#include <functional>
#include <span>
#include <stdexcept>

#include "util/collections/buffer_pool.h"

namespace nayvo {

inline namespace QzFramework {

/// A growable list whose arrays come from, and go back to, a pool that all lists of `T` share.
template <class T>
class BetterList {
 public:
  /// Above 0 when the left item belongs after the right one.
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  /// Its length is the capacity. Slots from `size` on may hold stale items.
  std::vector<T> buffer;
  int size = 0;

  decltype(auto) operator[](int i) { return buffer.at(i); }
  decltype(auto) operator[](int i) const { return buffer.at(i); }

  /// Walks by index and reads `size` at every step, so the list may change meanwhile.
  struct Enumerator {
    decltype(auto) operator*() const { return list.buffer[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= list.size; }

    const BetterList& list;
    int index = 0;
  };
  Enumerator GetEnumerator() const { return {*this}; }
  Enumerator begin() const { return GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

  void Reserve(int capacity) {
    if (buffer.empty() || Capacity() < capacity) ResizeBuffer(true, capacity);
  }

  /// Keeps the array.
  void Clear() { size = 0; }

  /// Empties the list and gives the array back.
  void Release() {
    size = 0;
    Pool::RecycleBuffer(std::exchange(buffer, {}));
  }

  void Add(T item) { Insert(size, std::move(item)); }

  /// An index outside the list appends.
  void Insert(int index, T item) {
    if (size == Capacity()) ResizeBuffer(true, 1);
    if (index < 0 || index > size) index = size;
    OpenGap(index, 1);
    buffer[index] = std::move(item);
  }

  void AddRange(std::span<const T> collection, int rangeCount) { InsertRange(size, collection, rangeCount); }
  void InsertRange(int index, std::span<const T> collection, int rangeCount) {
    InsertRange(index, 0, collection, rangeCount);
  }

  /// Inserts up to `rangeCount` items of a collection that is not this list's own array.
  /// Throws `std::out_of_range`, changing nothing, when an index lies outside its list.
  void InsertRange(int index, int collectionStartIndex, std::span<const T> collection, int rangeCount) {
    const int available = static_cast<int>(collection.size()) - collectionStartIndex;
    if (index < 0 || index > size || collectionStartIndex < 0 || available < 0) throw std::out_of_range("InsertRange");
    const int count = std::min(rangeCount, available);
    if (count <= 0) return;
    Reserve(size + count);
    OpenGap(index, count);
    std::copy_n(collection.begin() + collectionStartIndex, count, buffer.begin() + index);
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int IndexOf(const T& item) const {
    const auto found = std::find(buffer.begin(), buffer.begin() + size, item) - buffer.begin();
    return found == size ? -1 : static_cast<int>(found);
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  /// Ignores an index outside the list.
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(buffer.begin() + index + 1, buffer.begin() + size, buffer.begin() + index);
    buffer[--size] = T{};
  }

  /// The default value when the list is empty.
  T Pop() {
    T last = size > 0 ? T(std::move(buffer[size - 1])) : T{};
    RemoveAt(size - 1);
    return last;
  }

  /// The list's own array, trimmed. It is good until the list changes.
  const std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  /// An exchange sort: it allocates nothing, and equal items keep their order.
  void Sort(const CompareFunc& comparer) {
    bool changed = true;
    for (int start = 0; changed;) {
      changed = false;
      for (int j = start; j < size - 1; ++j) {
        if (comparer(buffer[j], buffer[j + 1]) > 0) {
          std::iter_swap(buffer.begin() + j, buffer.begin() + j + 1);
          // The item that moved down first may have further to go.
          if (!std::exchange(changed, true)) start = std::max(j - 1, 0);
        }
      }
    }
  }

  void Trim() {
    if (size <= 0) return Release();
    if (size < Capacity()) ResizeBuffer(false, size);
  }

 private:
  using Pool = BufferPool<T>;
  static constexpr int kSmallestGrowth = 32;

  int Capacity() const { return static_cast<int>(buffer.size()); }

  void OpenGap(int index, int count) {
    std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + count);
    size += count;
  }

  void ResizeBuffer(bool bExpand, int min) {
    int desired = std::max(2 * Capacity(), kSmallestGrowth);
    if (desired < min) desired = 2 * (min - min % kSmallestGrowth);
    std::vector<T> next = bExpand ? Pool::Take(std::max({Capacity() + 1, kSmallestGrowth, min}), desired, false)
                                  : Pool::Take(min, min, true);
    std::move(buffer.begin(), buffer.begin() + size, next.begin());
    Pool::RecycleBuffer(std::exchange(buffer, std::move(next)));
  }
};

}  // namespace QzFramework

}  // namespace nayvo
