#pragma once

#include "framework/ui/base_view.h"

namespace nayvo {

/// The menu over the home room: the next level, the wardrobe, the decorate screen and the settings.
class HomeView : public BaseView {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

  void OnSetting();
  void OnLevel();
  void OnBegin();
  void OnSkin();
  void OnFurniture();
  /// Starts play on a map that is already loaded, once in an opening.
  void OnStart();

 private:
  void OnCreated() override;

  bool isClick_ = false;
};

}  // namespace nayvo
