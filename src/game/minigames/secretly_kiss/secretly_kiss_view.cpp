/*
 * Turns bus messages into changes on the star bar and the guides, and forwards the pointer's down,
 * up and drag events to SecretlyKiss. OnCreated finds the children and subscribes; Init then
 * brings the display to its opening state by running the same handlers that the messages use.
 */
#include "game/minigames/secretly_kiss/secretly_kiss_view.h"

#include "framework/ui/event_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/secretly_kiss/secretly_kiss.h"

namespace nayvo {

NAYVO_COMPONENT(SecretlyKissView);

void SecretlyKissView::OnCreated() {
  const Object& view = GetObject();
  clickArea = view.Child("Click");
  proImg = view.Require<Image>("star/v");
  proTex = view.Require<Text>("star/Text");
  moveGuide = view.Child("moveHand");
  clickGuide = view.Child("moveClick");
  starEff = view.Child("Zvk120_Kiss6_Kiss");

  Forward<EventHandle::Down>(*clickArea, &SecretlyKiss::OnDown);
  Forward<EventHandle::Up>(*clickArea, &SecretlyKiss::OnUp);
  Forward<EventHandle::Drag>(*clickArea, &SecretlyKiss::OnDrag);

  MsgHandle& bus = MsgHandle::Instance();
  bus.Add(Msg::Kiss_Gameover, this, &SecretlyKissView::Gameover);
  bus.Add(Msg::UPDATE_STAR_PRO, this, &SecretlyKissView::OnUpdatePro);
  bus.Add(Msg::SHOW_HAND_GUID, this, &SecretlyKissView::OnShowHandGuid);
  bus.Add(Msg::SHOW_OR_HIDE_STAREFF, this, &SecretlyKissView::OnShowStar);
}

void SecretlyKissView::Init(const WindowArgs& args) {
  BaseView::Init(args);
  // A level that was left half way has not cleared its guides.
  Gameover();
  OnUpdatePro(0);
  // Has to follow Gameover, which hides this same parent of the bar.
  proImg->GetObject().Parent()->SetActive(true);
  WriteLevelLabel();
}

void SecretlyKissView::Gameover() {
  proImg->GetObject().Parent()->SetActive(false);
  for (Object* part : {starEff, moveGuide, clickGuide}) part->SetActive(false);
}

void SecretlyKissView::OnUpdatePro(float p) {
  // The bar stops at full, but the text prints the unclamped share without decimals: 0.256 fills
  // about a quarter and reads "26%".
  proImg->fillAmount = Clamp01(p);
  proTex->text = fmt::format("{:.0f}%", p * 100);
}

}  // namespace nayvo
