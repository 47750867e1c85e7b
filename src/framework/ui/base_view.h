#pragma once

#include "engine/scene/object.h"
#include "framework/ui/window_arg.h"

namespace nayvo {

inline namespace MiniFramework {

/// The base of every window. UiHandle makes one from the template "UI/Prefab/" + its class's name, whose root has it.
class BaseView : public Component {
 public:
  /// Runs at every opening.
  virtual void Init(const WindowArgs& /*args*/) {}
  /// Hides the window, which keeps its state and its listeners, or destroys it.
  virtual void Close();

  bool GetCloseIsDestroy() const { return closeIsDestroy; }
  bool GetIsEscrowOn() const { return isEscrowOn; }

 protected:
  /// An override calls this first.
  void OnRemoved() override;

  bool closeIsDestroy = false;
  /// Whether UiHandle::CloseAllWindows closes it.
  bool isEscrowOn = true;
};

}  // namespace MiniFramework

}  // namespace nayvo
