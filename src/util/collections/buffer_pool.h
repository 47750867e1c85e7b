#pragma once

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include "engine/time/clock.h"
#include "util/collections/buffer_pool_node_list.h"

namespace nayvo {

inline namespace QzFramework {

/// The spare arrays of every `BetterList<T>`, by length. They keep their old items. Main thread only.
template <class T>
class BufferPool {
 public:
  using Buffer = std::vector<T>;

  /// Frames after which the unused spares of a length that is not a power of two are dropped.
  static constexpr int collectCondition = 12000;

  /// The shortest spare of at least `minLength`, or of exactly that with `strict`; else a new one of `desiredLength`.
  static Buffer Take(int minLength, int desiredLength, bool strict) {
    std::list<Buffer>& spares = GetCachedBufferPoolNode(minLength, desiredLength, strict).bufferPool;
    if (spares.empty()) return Buffer(desiredLength);
    _invalidNode.splice(_invalidNode.end(), spares, spares.begin());
    return std::exchange(_invalidNode.back(), {});
  }

  static void RecycleBuffer(Buffer dirtyBuffer) {
    const int length = static_cast<int>(dirtyBuffer.size());
    if (length > 0) AppendBufferNode(GetCachedBufferPoolNode(length, length, true).bufferPool, std::move(dirtyBuffer));
  }

 private:
  struct BufferPoolNode {
    int bufferLength = 0;
    std::int64_t lastUsedFrame = 0;
    /// Oldest first.
    std::list<Buffer> bufferPool{};
  };

  struct PoolNodeCompare {
    bool operator()(const BufferPoolNode& node, int length) const { return node.bufferLength < length; }
  };

  static BufferPoolNode CreateNewNode(int bufferLen) { return {.bufferLength = bufferLen}; }
  static bool IsPowerOfTwo(int n) { return (n & (n - 1)) == 0; }

  /// The index of the first node of at least that length.
  static int Search(int length) {
    const auto& nodes = _bufferMap.buffer;
    return std::lower_bound(nodes.begin(), nodes.end(), length, PoolNodeCompare()) - nodes.begin();
  }

  static BufferPoolNode& GetCachedBufferPoolNode(int minLength, int desiredLength, bool bStrictLength) {
    CleanOldBuffer();
    auto& nodes = _bufferMap.buffer;
    int index = bStrictLength ? _bufferMap.Count() : Search(minLength);
    while (index < _bufferMap.Count() && nodes[index].bufferPool.empty()) ++index;
    if (index == _bufferMap.Count()) {
      index = Search(desiredLength);
      if (index == _bufferMap.Count() || nodes[index].bufferLength != desiredLength) {
        _bufferMap.Insert(index, CreateNewNode(desiredLength));
      }
    }
    nodes[index].lastUsedFrame = Clock::Frame();
    return nodes[index];
  }

  static void AppendBufferNode(std::list<Buffer>& bufferPool, Buffer recyclingBuffer) {
    if (_invalidNode.empty()) _invalidNode.emplace_back();
    bufferPool.splice(bufferPool.end(), _invalidNode, std::prev(_invalidNode.end()));
    bufferPool.back() = std::move(recyclingBuffer);
  }

  /// Looks at one node a frame, in turn.
  static void CleanOldBuffer() {
    const std::int64_t frame = Clock::Frame();
    if (_bufferMap.Count() == 0 || std::exchange(lastCleanFrame, frame) == frame) return;
    if (collectIndex >= _bufferMap.Count()) collectIndex = 0;
    BufferPoolNode& node = _bufferMap.buffer[collectIndex++];
    if (IsPowerOfTwo(node.bufferLength) || frame - node.lastUsedFrame < collectCondition) return;
    node.bufferPool.clear();
    node.lastUsedFrame = frame;
  }

  /// Sorted by length.
  static inline BufferPoolNodeList<BufferPoolNode> _bufferMap;
  /// Empty links, kept so that recycling allocates nothing.
  static inline std::list<Buffer> _invalidNode;
  static inline int collectIndex = 0;
  static inline std::int64_t lastCleanFrame = 0;
};

}  // namespace QzFramework

}  // namespace nayvo
