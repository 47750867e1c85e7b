// The tree nodes that need a game of slap.

#include <algorithm>

#include "framework/role/role_ani.h"
#include "game/minigames/slap/slap.h"
#include "game/minigames/slap/slap_view.h"
#include "game/minigames/trees/dialog_task.h"

namespace nayvo {
namespace {

using SlapDialog = DialogTask<SlapView>;

void Trigger(Object& role, bool isRoleAni, const std::string& trigger) {
  isRoleAni ? role.Require<RoleAni>().SetTrigger(trigger) : role.Require<Animator>().SetTrigger(trigger);
}

/// Sets the first trigger that is listed for the hidden item.
class SlapReaction : public ActionTask {
  struct ReactionPair {
    void Load(const Fields& fields) {
      Slap::ReadItemType(fields, "itemType", itemType);
      fields.Read("triggerKey", triggerKey);
    }

    Slap::EItemType itemType = Slap::EItemType::Durian;
    std::string triggerKey;
  };

  void Load(const Fields& fields) override {
    ActionTask::Load(fields);
    fields.Read("reactionList", reactionList);
    fields.Read("isRoleAni", isRoleAni);
  }

  void Execute() override {
    const auto pair = std::ranges::find(reactionList, Slap::Instance->CurrentItemType(), &ReactionPair::itemType);
    if (pair != reactionList.end()) Trigger(Agent(), isRoleAni, pair->triggerKey);
    EndAction();
  }

  std::vector<ReactionPair> reactionList;
  bool isRoleAni = true;
};

/// One turn. Its outputs are an empty paper and the find.
class SlapSelectPaperNode : public TreeNode {
  void Load(const Fields& fields) override {
    fields.Read("IsGirlDo", IsGirlDo);
    fields.Read("targetRole", targetRole);
    fields.Read("keyList", keyList);
    fields.Read("isRoleAni", isRoleAni);
  }

  int OutputCount() const override { return 2; }

  void Execute() override {
    const auto swing = [role = Handle<Object>(Variables().ObjectNamed(targetRole)), keys = keyList,
                        isRoleAni = isRoleAni](int paper) { Trigger(*role, isRoleAni, keys.at(paper)); };
    Slap::Instance->DoSelectPaper(IsGirlDo, swing, Continuation());
  }

  bool IsGirlDo = true;
  /// The name of an object on the blackboard, and its trigger for each paper.
  std::string targetRole;
  std::vector<std::string> keyList;
  bool isRoleAni = true;
};

class SlapFinishNode : public TreeNode {
  int OutputCount() const override { return 0; }
  void Execute() override { Slap::Finish(); }
};

NAYVO_TREE_NODE(SlapDialog);
NAYVO_TREE_NODE(SlapReaction);
NAYVO_TREE_NODE(SlapSelectPaperNode);
NAYVO_TREE_NODE(SlapFinishNode);

}  // namespace
}  // namespace nayvo
