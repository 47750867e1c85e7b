#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "framework/widgets/my_widget.h"

namespace nayvo {

/// The round counter: a row of pips, filled for the rounds played and marked at the current one.
/// The row is the child "con"; the child "Image" is the pip, with its filled mark first and its current mark second.
class MyWidget::ProcessItem {
 public:
  /// Also hides the object, which the HUD shows when it is ready.
  static std::unique_ptr<ProcessItem> Create(Object& object);

  int totalProCnt() const { return totalCnt_; }
  /// Makes the row anew.
  void SetTotalProCnt(int count);
  int proCnt() const { return proCnt_; }
  void SetProCnt(int played);

 private:
  Handle<Object> con_;
  Handle<Object> item_;
  std::vector<Handle<Object>> trsArr_;
  int totalCnt_ = 0;
  int proCnt_ = 0;
};

}  // namespace nayvo
