#pragma once

#include <functional>

#include "framework/ui/base_view.h"

namespace nayvo {

/// The settings: music, sound and vibration, the consent pages, and the publisher's links.
class SettingView : public BaseView {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

 private:
  void OnCreated() override;
  Object& BindSwitch(std::string_view child, bool saved, std::function<void(bool)> store);
};

}  // namespace nayvo
