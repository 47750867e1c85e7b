/*
 * Splits items by comparing each keepable one's description with that from the call before.
 */
#include "engine/render/stillness.h"

namespace nayvo {

void Stillness::Split(const std::vector<DrawItem>& items, const std::function<bool(const DrawItem&)>& keepable,
                      std::vector<DrawItem>& still, std::vector<DrawItem>& moving, std::string& bytes) {
  std::map<Key, std::string> seen;
  for (const DrawItem& item : items) {
    if (!keepable(item)) {
      moving.push_back(item);
      continue;
    }
    const Key key{item.buffers, item.section.first, item.material};
    std::string description = Describe(item);
    if (item.caster) AppendBytes(description, item.caster->first, item.caster->count);
    const auto before = seen_.find(key);
    if (before != seen_.end() && before->second == description) {
      still.push_back(item);
      bytes += description;
    } else {
      moving.push_back(item);
    }
    // Of items that share a key, only the first one's description is kept.
    seen.emplace(key, std::move(description));
  }
  // Items absent from this call are forgotten, so one that returns counts as moving at first.
  seen_ = std::move(seen);
}

}  // namespace nayvo
