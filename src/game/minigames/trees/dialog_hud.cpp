/*
 * Fills a speech bubble from a string key, shows it, and hides it after a delay before telling the
 * caller, which is how a dialogue task ends with its line.
 */
#include "game/minigames/trees/dialog_hud.h"

#include "engine/scene/fields.h"
#include "framework/common.h"
#include "framework/ui/talk_view.h"

namespace nayvo {

void DialogHud::Load(const Fields& fields) {
  fields.Read("Label_DialogTop", Label_DialogTop);
  fields.Read("Label_DialogBottom", Label_DialogBottom);
}

void DialogHud::ShowDialog(const std::string& key, bool isTop, float hideDelay, Action onShowOver) {
  Text& label = *(isTop ? Label_DialogTop : Label_DialogBottom);
  Object& bubble = *label.GetObject().Parent();
  label.text = Common::GetString(key);
  bubble.SetActive(true);
  TalkView::FitBubble(bubble, label);
  After(hideDelay, [&bubble, onShowOver] {
    // Hidden before the callback, which may show the next line in this same bubble.
    bubble.SetActive(false);
    if (onShowOver) onShowOver();
  });
}

}  // namespace nayvo
