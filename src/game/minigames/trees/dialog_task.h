#pragma once

#include "engine/dialogue/action_task.h"
#include "engine/scene/fields.h"

namespace nayvo {

/// Shows a line on the live `View`, and ends when it has been hidden again.
template <class View>
class DialogTask : public ActionTask {
  void Load(const Fields& fields) override {
    fields.Read("textKey", textKey);
    fields.Read("dialogTop", dialogTop);
    fields.Read("hideDelay", hideDelay);
  }

  void Execute() override { View::Instance->ShowDialog(textKey, dialogTop, hideDelay, Ending()); }

  std::string textKey;
  bool dialogTop = true;
  float hideDelay = 3;
};

}  // namespace nayvo
