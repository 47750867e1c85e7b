#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nayvo {

/// A toast: a line of text that rises and removes itself.
class MessageBox : public Component {
 public:
  std::string message;

  static void Create(const std::string& message);

 private:
  void OnFirstFrame() override;
};

}  // namespace nayvo
