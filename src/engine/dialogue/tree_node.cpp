#include "engine/dialogue/tree_node.h"

#include "engine/dialogue/tree_controller.h"

namespace nayvo {

const Blackboard& TreeNode::Variables() const { return tree_->blackboard; }

void TreeNode::Continue(int output) { tree_->Continue(*this, output); }

std::function<void(int)> TreeNode::Continuation() {
  return [node = Handle<TreeNode>(this)](int output) {
    if (node) node->Continue(output);
  };
}

}  // namespace nayvo
