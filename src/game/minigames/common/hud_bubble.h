#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nayvo {

class Text;

/// A speech bubble of a HUD's own, beside the shared TalkView. Each line shows for three seconds.
class HudBubble : public Component {
 public:
  enum class Speaker { Girl, Player };

  /// Takes charge of the bubble around a text, and hides it.
  static HudBubble& Create(Object& hud, std::string_view textPath, Speaker speaker);

  /// Ignored while the HUD is hidden. An empty id only fits the bubble to the text it has.
  void Show(const std::string& textId);
  void Hide();

 private:
  void OnFrame() override;

  Handle<Object> bubble_;
  Handle<Text> text_;
  float extraHeight_ = 0;
  float timeLeft_ = 0;
};

}  // namespace nayvo
