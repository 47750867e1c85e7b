#pragma once

#include "framework/ui/base_view.h"

namespace nayvo {

/// The title screen with its bar. The bar only passes the time: the view stays until `Remove`.
class GameLoadingView : public BaseView {
 public:
  static inline Handle<GameLoadingView> ins;

  GameLoadingView();

  static void Create(Action onRemoved);
  /// Runs the callback and then closes the view. Does nothing when it is not open.
  static void Remove();

 private:
  void OnCreated() override;

  static inline Action callback;
};

}  // namespace nayvo
