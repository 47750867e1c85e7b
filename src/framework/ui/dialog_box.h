#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nayvo {

/// A message with a button for each callback that it is given. Cancel closes it; OK does only where there is a Cancel.
class DialogBox : public Component {
 public:
  std::string message;
  Action onOk;
  Action onCancle;

  static DialogBox& Create(const std::string& message, Action onOk = {}, Action onCancle = {});
  void Close();

 private:
  void OnFirstFrame() override;
  void Offer(const char* button, Action answer);
};

}  // namespace nayvo
