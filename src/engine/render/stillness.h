#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/drawable.h"

namespace nayvo {

/// Tells which draw items are just as they were in the frame before, so that a picture of them can be kept.
class Stillness {
 public:
  /// Those of `items` that `keepable` allows and that kept still go to `still`, the rest to `moving`. The
  /// descriptions of the still ones are appended to `bytes`, which differ whenever a picture of them would.
  void Split(const std::vector<DrawItem>& items, const std::function<bool(const DrawItem&)>& keepable,
             std::vector<DrawItem>& still, std::vector<DrawItem>& moving, std::string& bytes);

 private:
  using Key = std::tuple<const MeshBuffers*, uint32_t, const Material*>;

  /// What each keepable item looked like in the frame before.
  std::map<Key, std::string> seen_;
};

}  // namespace nayvo
