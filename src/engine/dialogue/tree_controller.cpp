/*
 * Reads dialogue passages into lists of steps and plays them from a stack. A step is either a node
 * or the name of another passage. Run pops steps until a node is left waiting; Continue then
 * pushes the steps of the chosen output and resumes. The stack and current_ point into passages_,
 * so the passages must not change during play.
 */
#include "engine/dialogue/tree_controller.h"

#include "engine/scene/fields.h"

namespace nayvo {
namespace {

constexpr const char* kFirstPassage = "start";

}  // namespace

NAYVO_COMPONENT(TreeController);

void TreeController::Load(const Fields& fields) {
  if (const auto objects = fields.Member("objects")) {
    for (const std::string& name : objects->Keys()) blackboard.SetObject(name, objects->Get<Handle<Object>>(name));
  }
  for (const std::string& path : fields.Get<std::vector<std::string>>("include")) {
    const std::optional<ResourceFile> file = Resources::Read(path, ".json");
    if (!file) throw Error("missing resource {}.json", path);
    ReadPassages(JsonDocument(*file).Root());
  }
  // Read after the includes, so a passage of the same name replaces an included one.
  if (const auto passages = fields.Member("passages")) ReadPassages(*passages);
  CheckNames(PassageNamed(kFirstPassage));
  for (const auto& [name, steps] : passages_) CheckNames(steps);
}

void TreeController::ReadPassages(const Fields& passages) {
  for (const std::string& name : passages.Keys()) {
    try {
      passages_[name] = ReadSteps(passages.Member(name).value());
    } catch (const std::exception& error) {
      throw Error("passage \"{}\": {}", name, error.what());
    }
  }
}

TreeController::Steps TreeController::ReadSteps(const Fields& list) {
  Steps steps;
  for (const Fields& item : list.Items()) {
    steps.push_back(item.IsText() ? Step{.passage = item.As<std::string>()} : ReadNode(item));
  }
  return steps;
}

TreeController::Step TreeController::ReadNode(const Fields& fields) {
  const auto kind = fields.Get<std::string>("kind");
  Step step{.node = Registry<TreeNode>::Make(kind)};
  step.node->tree_ = this;
  step.node->Load(fields);
  const size_t count = step.node->OutputCount();
  if (const auto outputs = fields.Member("outputs")) {
    for (const Fields& output : outputs->Items()) step.outputs.push_back(ReadSteps(output));
  } else if (count == 1) {
    // A node with one output may leave it out; the empty list adds nothing, and play goes on with
    // the steps beneath.
    step.outputs.emplace_back();
  }
  if (step.outputs.size() != count) throw Error("{} needs {} outputs", kind, count);
  fields.RejectUnread();
  return step;
}

void TreeController::CheckNames(const Steps& steps) const {
  for (const Step& step : steps) {
    // Looks the name up but does not enter the passage, so passages that name each other cannot
    // loop here.
    if (!step.node) PassageNamed(step.passage);
    for (const Steps& output : step.outputs) CheckNames(output);
  }
}

const TreeController::Steps& TreeController::PassageNamed(const std::string& name) const {
  const auto found = passages_.find(name);
  if (found == passages_.end()) throw Error("there is no passage \"{}\"", name);
  return found->second;
}

void TreeController::Stop() {
  ahead_.clear();
  current_ = nullptr;
}

void TreeController::StartDialogue() {
  if (!IsRunning() || current_) return;
  PlayNext(PassageNamed(kFirstPassage));
  Run();
}

void TreeController::Continue(const TreeNode& from, int output) {
  // Drops a late callback, for example from a wait that was running when Stop was called.
  if (CurrentNode() != &from) return;
  PlayNext(current_->outputs.at(output));
  current_ = nullptr;
  // When a node continues from inside Execute, the loop in Run takes the next step, without
  // recursion.
  if (!executing_) Run();
}

void TreeController::PlayNext(const Steps& steps) {
  // Pushed backwards: steps A, B go on as B, A, so A is popped first and B before anything older.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) ahead_.push_back(&*step);
}

void TreeController::Run() {
  executing_ = true;
  while (!current_ && !ahead_.empty()) {
    const Step& step = *ahead_.back();
    ahead_.pop_back();
    if (!step.node) {
      PlayNext(PassageNamed(step.passage));
      continue;
    }
    current_ = &step;
    Guarded([&] { step.node->Execute(); });
    // A node without outputs ends the dialogue, and whatever is still ahead is dropped.
    if (step.outputs.empty()) Stop();
  }
  executing_ = false;
}

}  // namespace nayvo
