/*
 * Runs dialogue trees built from JSON passages with three small node kinds, and checks the order
 * in which nodes run, how answers steer them and how faulty trees are reported. Say appends to
 * "said" and moves on at once; Ask stores its continuation in "answer", so the tree stands still
 * until the test calls it with the number of an output.
 */
#include "engine/dialogue/tree_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;

std::string said;
std::function<void(int)> answer;

struct Say : TreeNode {
  void Load(const Fields& fields) override { fields.Read("text", text); }
  void Execute() override {
    said += Variables().Resolve(text);
    Continue();
  }
  std::string text;
};

struct Ask : TreeNode {
  int OutputCount() const override { return 2; }
  void Execute() override { answer = Continuation(); }
};

struct End : TreeNode {
  // With no outputs there is nowhere to go on to, so reaching this node ends the dialogue.
  int OutputCount() const override { return 0; }
  void Execute() override {}
};

NAYVO_TREE_NODE(Say);
NAYVO_TREE_NODE(Ask);
NAYVO_TREE_NODE(End);

TreeController& Tree(const std::string& passages) {
  // The braces of the passages object are added here, so callers pass only its members.
  return Make(R"({"TreeController": {"passages": {)" + passages + "}}}").Require<TreeController>();
}

// A bare string runs the passage of that name and then, unless that passage loops or ends, comes
// back to the node after it. Output 0 of the question waits, greets and rejoins at "."; output 1
// ends the tree.
constexpr const char* kLoop = R"(
  "hello": [{"kind": "Say", "text": "$greeting"}],
  "start": ["hello",
            {"kind": "Ask", "outputs": [[{"kind": "WaitTask", "seconds": 1}, "hello"], [{"kind": "End"}]]},
            {"kind": "Say", "text": "."},
            "start"])";

TEST(TreeController, BranchesRejoinAndLoopUntilANodeWithNoOutputs) {
  TreeController& tree = Tree(kLoop);
  tree.blackboard.SetText("greeting", "hi");
  tree.StartDialogue();
  EXPECT_EQ(said, "hi");

  answer(0);
  answer(1);  // Too late: the tree has left the question.
  RunSeconds(0.9f);
  EXPECT_EQ(said, "hi");
  RunSeconds(0.2f);
  // After the wait come "hi" from the output, "." from the rejoined passage, and "hi" again from
  // the new start, which stops at the question.
  EXPECT_EQ(said, "hihi.hi");

  answer(1);
  EXPECT_EQ(said, "hihi.hi");
  EXPECT_EQ(tree.CurrentNode(), nullptr);
}

TEST(TreeController, AnAnswerToAHiddenOrDestroyedTreeIsDropped) {
  // Both outputs are empty and would lead straight to the "x", so any answer that got through
  // would show in "said".
  TreeController& tree = Tree(R"("start": [{"kind": "Ask", "outputs": [[], []]}, {"kind": "Say", "text": "x"}])");
  tree.StartDialogue();
  tree.GetObject().SetActive(false);
  answer(0);
  tree.GetObject().DestroyNow();
  answer(0);
  EXPECT_EQ(said, "");
}

TEST(TreeController, AFaultyTreeSaysWhatIsWrongAsItLoads) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("other": [])", "no passage \"start\""},
      {R"("start": [{"kind": "Ask", "outputs": [[], ["lost"]]}])", "no passage \"lost\""},
      {R"("start": [{"kind": "Ask", "outputs": [[]]}])", "Ask needs 2 outputs"},
      {R"("start": [{"kind": "Sing"}])", "no class \"Sing\""},
      {R"("start": [{"kind": "Say", "txet": ""}])", "unknown field \"txet\""},
  };
  // The error has to come from building the tree; StartDialogue is not called.
  for (const auto& each : cases) EXPECT_THAT(ErrorOf([&] { Tree(each.first); }), testing::HasSubstr(each.second));
}

}  // namespace
}  // namespace nayvo
