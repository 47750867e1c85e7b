/*
 * After the intro and the switch to the close-up, a held pointer is cast into the scene on each
 * frame, and the bubble it meets is popped. The level is won when the count runs out. Touches do
 * nothing until the close-up has set the count and isInted.
 */
#include "game/minigames/bubbles/bubbles.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/bubbles/bubbles_view.h"

namespace nayvo {

NAYVO_COMPONENT(Bubbles);

Bubbles::Bubbles()
    : GiftGame({.folder = "Bubbles",
                .closeUpLight = "BubblesLight",
                .giftScale = 0.01f,
                .giftAngles = {0, 180, 0},
                .nearPosition = {-0.165f, 3.475f, 6.253f},
                .boredTalk = "13",
                .thanksTalk = "14",
                .winTalk = "15",
                .reactionTime = 2}) {}

void Bubbles::OnStart() {
  MapBase::OnStart();
  UiHandle::OpenWindow<BubblesView>();
  Start(Intro([this] { ShowAllBubbles(); }));
}

void Bubbles::ShowAllBubbles() {
  IrisToCloseUp([this] {
    CutTo({-40, 12.69f, -13.4f}, {15.07f, 0, 0});
    SceneCamera().orthographic = true;
    SceneCamera().orthographicSize = 17.97f;
    enti->SetLocalEuler({-90, 0, 0});
    // Each child of con counts, so each needs the skin that Pop looks for, or the count can't
    // reach zero.
    bubblesCnt = enti->Child("con").ChildCount();
    isInted = true;
  });
}

void Bubbles::OnFrame() {
  if (!isDown || !isInted || isGameover) return;
  if (const auto hit = Physics::Raycast(PointerRay())) Pop(*hit->object);
}

void Bubbles::Pop(Object& bubble) {
  const Object* skin = bubble.Find("Zvk120_Pop4_Pop@Change");
  if (!skin) return;
  Broadcast(Msg::Show_Guid, false);
  Common::PlayUIImpactFeedback(Common::kHapticTap);
  Common::PlaySoundEffect("SFX:bubble");
  skin->Require<ClipPlayer>().Play();
  // A held finger stays over the bubble for many frames; without this it would be counted again on
  // the next one.
  bubble.Require<Collider>().SetEnabled(false);
  isGameover = --bubblesCnt <= 0;
  if (isGameover) Outro(true);
}

}  // namespace nayvo
