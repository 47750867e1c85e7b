#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace nayvo {

/// The plain message box of the bridge's trial scene. Boxes stack up below the object "UIRoot".
class TestMessageBox : public Component {
 public:
  static void Show(const std::string& message, Action onOk);
  /// Closes the topmost box, if there is one.
  static void Close();

 private:
  void Load(const Fields& fields) override;

  static inline std::vector<Handle<Object>> uistack;
  static inline Handle<Object> UIRoot;
  Handle<Button> okBtn;
  Handle<Text> messageText;
};

}  // namespace nayvo
