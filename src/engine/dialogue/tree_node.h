#pragma once

#include "engine/dialogue/blackboard.h"

namespace nayvo {

class TreeController;

/// One step of a dialogue tree. A kind is registered with NAYVO_TREE_NODE, and its controller owns each instance.
class TreeNode : public Tracked {
 public:
  virtual void Load(const Fields&) {}
  /// How many ways lead on from here. The tree ends at a node that has none.
  virtual int OutputCount() const { return 1; }
  /// The tree stays at this node until it continues, which it may do at once or from a callback.
  virtual void Execute() = 0;

 protected:
  TreeController& Tree() const { return *tree_; }
  const Blackboard& Variables() const;

  /// Does nothing unless the tree is at this node.
  void Continue(int output = 0);
  /// `Continue` as a callback, which may outlive the tree.
  std::function<void(int)> Continuation();

 private:
  friend class TreeController;

  TreeController* tree_ = nullptr;
};

/// Write this in a node's source, inside its namespace, to let trees name the class.
#define NAYVO_TREE_NODE(Type) NAYVO_REGISTER(::nayvo::TreeNode, Type)

}  // namespace nayvo
