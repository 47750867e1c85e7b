#pragma once

#include "engine/dialogue/tree_node.h"

namespace nayvo {

/// A node that does one thing, to the object that its field "agent" names on the blackboard, and then goes on.
class ActionTask : public TreeNode {
 public:
  /// An override calls this first.
  void Load(const Fields& fields) override;

 protected:
  /// The controller's own object when the tree names none.
  Object& Agent() const;
  void EndAction() { Continue(); }
  /// `EndAction` as a callback, which may outlive the tree.
  Action Ending() { return std::bind_front(Continuation(), 0); }

 private:
  std::string agent_;
};

}  // namespace nayvo
