#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace nayvo::test {

/// Writes down each of its callbacks as "object.callback". Templates can name it.
class Probe : public Component {
 public:
  static inline std::vector<std::string> calls;
  /// Hands over what was written down and starts again.
  static std::vector<std::string> Take() { return std::exchange(calls, {}); }

  int number = 0;
  Handle<Object> other;
  /// Runs in its every-frame step.
  Action everyFrame;

  void Note(const std::string& callback) { calls.push_back(GetObject().name + "." + callback); }

 private:
  void Load(const Fields& fields) override {
    fields.Read("number", number);
    fields.Read("other", other);
  }
  void OnCreated() override {
    Note("created");
    Expose("Ping", [this](const std::string& text) { Note("ping " + text); });
  }
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnRemoved() override { Note("removed"); }
  void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void OnLateFrame() override { Note("late"); }
  void OnFrame() override {
    Note("frame");
    if (everyFrame) everyFrame();
  }
};

}  // namespace nayvo::test
