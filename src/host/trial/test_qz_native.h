#pragma once

#include "engine/scene/object.h"

namespace nayvo {

/// The controller of the scene "TestQzNative", in which a developer tries the native bridge by hand.
class TestQzNative : public Component {
 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override;
  static void OnButton(const std::string& name);

  Handle<Object> BtnsRoot;
};

}  // namespace nayvo
