#include "host/runtime_debug.h"

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "util/extensions/extensions.h"

namespace nayvo {
namespace {

/// Each position as shares of the screen.
const Vec2 kAnchors[] = {{0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}};
constexpr const char* kAnchorNames[] = {"LeftTop",     "Top",    "RightTop",   "Right",
                                        "RightBottom", "Bottom", "LeftBottom", "Left"};

}  // namespace

std::vector<RuntimeDebug::CommandPosEnum> RuntimeDebug::Sequence(const std::vector<int>& numbers) {
  std::vector<CommandPosEnum> sequence;
  for (const int number : numbers) sequence.push_back(static_cast<CommandPosEnum>(number));
  return sequence;
}

RuntimeDebug& RuntimeDebug::CreateRuntimeCommand(const std::string& name, std::vector<CommandPosEnum> sequence,
                                                 std::function<void(bool)> callback) {
  auto& watcher = Object::Create(name).Add<RuntimeDebug>();
  watcher.CommandPositions = std::move(sequence);
  watcher.SetOnEnableStateChangedCallback(std::move(callback));
  return watcher;
}

void RuntimeDebug::SetOnEnableStateChangedCallback(std::function<void(bool)> callback) {
  if (callback) OnEnableStateChanged.Add({}, std::move(callback));
}

void RuntimeDebug::OnFirstFrame() {
  Scene::KeepAcrossLoads(GetObject());
  areaInPixel = static_cast<int>(areaRatio * Screen::width);
}

void RuntimeDebug::OnFrame() {
  if (Extensions::IsEmpty(CommandPositions)) return;
  if (currentInx >= CommandPositions.size()) {
    currentInx = 0;
    IsSomethingEnabled = !IsSomethingEnabled;
    OnEnableStateChanged.Emit(IsSomethingEnabled);
    Log::Warning("Succeed: {}enabled {}", GetObject().name, IsSomethingEnabled ? "True" : "False");
  }
  if (!Input::WentDown()) return;
  const CommandPosEnum expected = CommandPositions[currentInx];
  const bool passed = IsPointerAt(expected);
  if (passed)
    Log::Info("Passed: {}     {}    <----{}", GetObject().name, kAnchorNames[static_cast<int>(expected)], currentInx);
  currentInx = passed ? currentInx + 1 : 0;
}

bool RuntimeDebug::IsPointerAt(CommandPosEnum position) const {
  const auto index = static_cast<size_t>(position);
  return index < std::size(kAnchors) &&
         glm::distance(Input::Position(), kAnchors[index] * Screen::Size()) <= areaInPixel;
}

}  // namespace nayvo
