/*
 * Shows how far the player has got and which gesture to make, driven by messages that the private
 * handlers receive, so that the game needs no pointer to this window.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/minigames/common/hud.h"

namespace nayvo {

/// The HUD of SecretlyKiss.
class SecretlyKissView : public Hud {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void Gameover();
  void OnUpdatePro(float p);
  // The first flag picks the guide and the second its visibility, so showing one leaves the other
  // as it was.
  void OnShowHandGuid(bool ismove, bool isShow) { (ismove ? moveGuide : clickGuide)->SetActive(isShow); }
  void OnShowStar(bool shown) { starEff->SetActive(shown); }

  Handle<Object> clickArea;
  Handle<Image> proImg;
  Handle<Text> proTex;
  Handle<Object> moveGuide;
  Handle<Object> clickGuide;
  Handle<Object> starEff;
};

}  // namespace nayvo
