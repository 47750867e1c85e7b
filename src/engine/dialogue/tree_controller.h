#pragma once

#include "engine/dialogue/tree_node.h"

namespace nayvo {

/// Holds a dialogue tree and plays it, one node at a time. The JSON is described in docs/dialogue.md.
/// A tree that names an unknown kind, field or passage, or has the wrong number of outputs, fails to load.
class TreeController : public Component {
 public:
  Blackboard blackboard;

  /// Plays the passage "start".
  void StartDialogue();
  /// Null before the start and after the end.
  const TreeNode* CurrentNode() const { return current_ ? current_->node.get() : nullptr; }

 private:
  friend class TreeNode;

  /// A node with the steps behind each of its outputs, or else the name of a passage to play.
  struct Step {
    std::unique_ptr<TreeNode> node;
    std::vector<std::vector<Step>> outputs;
    std::string passage;
  };
  using Steps = std::vector<Step>;

  void Load(const Fields& fields) override;
  void OnDisabled() override { Stop(); }
  void ReadPassages(const Fields& passages);
  Steps ReadSteps(const Fields& list);
  Step ReadNode(const Fields& fields);
  void CheckNames(const Steps& steps) const;
  const Steps& PassageNamed(const std::string& name) const;

  void Continue(const TreeNode& from, int output);
  void PlayNext(const Steps& steps);
  void Run();
  void Stop();

  std::map<std::string, Steps> passages_;
  /// The steps still to play, the next one last.
  std::vector<const Step*> ahead_;
  const Step* current_ = nullptr;
  bool executing_ = false;
};

}  // namespace nayvo
