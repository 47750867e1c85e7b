// The tree nodes that need a game of truth or dare.

#include "game/minigames/trees/dialog_task.h"
#include "game/minigames/truth_dare/truth_dare.h"
#include "game/minigames/truth_dare/truth_dare_view.h"

namespace nayvo {
namespace {

using TruthDareDialog = DialogTask<TruthDareView>;

/// Ends when the bottle has stopped.
class TruthDareBottle : public ActionTask {
  void Load(const Fields& fields) override { fields.Read("isToGirl", isToGirl); }
  void Execute() override { TruthDare::Instance->Start(TruthDare::Instance->RotateBottle(isToGirl, Ending())); }

  bool isToGirl = true;
};

/// Its outputs are truth and dare.
class TruthDareModeNode : public TreeNode {
  int OutputCount() const override { return 2; }
  void Execute() override { TruthDareView::Instance->CreatMode(Continuation()); }
};

/// It has an output for each choice.
class TruthDareChoiceNode : public TreeNode {
  struct Choice {
    void Load(const Fields& fields) { fields.Read("textKey", textKey); }

    std::string textKey;
  };

  void Load(const Fields& fields) override { fields.Read("branchChoices", branchChoices); }
  int OutputCount() const override { return static_cast<int>(branchChoices.size()); }

  void Execute() override {
    for (int i = 0; i < OutputCount(); ++i) {
      TruthDareView::Instance->CreatSelect(i, branchChoices[i].textKey, Continuation());
    }
  }

  std::vector<Choice> branchChoices;
};

/// Sets the label that the win is reported with.
class DqLevelEndNode : public TreeNode {
  void Load(const Fields& fields) override { fields.Read("v3", v3); }

  void Execute() override {
    TruthDare::Instance->SetLevelEndDqValue(v3);
    Continue();
  }

  int v3 = 0;
};

class TruthDareFinishNode : public TreeNode {
  int OutputCount() const override { return 0; }
  void Execute() override { TruthDare::Instance->Finish(); }
};

NAYVO_TREE_NODE(TruthDareDialog);
NAYVO_TREE_NODE(TruthDareBottle);
NAYVO_TREE_NODE(TruthDareModeNode);
NAYVO_TREE_NODE(TruthDareChoiceNode);
NAYVO_TREE_NODE(DqLevelEndNode);
NAYVO_TREE_NODE(TruthDareFinishNode);

}  // namespace
}  // namespace nayvo
