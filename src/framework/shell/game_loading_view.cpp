#include "framework/shell/game_loading_view.h"

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {
namespace {

constexpr float kFillTime = 3;

}  // namespace

NAYVO_COMPONENT(GameLoadingView);

GameLoadingView::GameLoadingView() {
  closeIsDestroy = true;
  isEscrowOn = false;
}

void GameLoadingView::Create(Action onRemoved) {
  callback = std::move(onRemoved);
  ins = UiHandle::OpenWindow<GameLoadingView>();
}

void GameLoadingView::Remove() {
  if (!ins) return;
  if (callback) Guarded(callback);
  std::exchange(ins, nullptr)->Close();
}

void GameLoadingView::OnCreated() {
  auto& bar = GetObject().Require<Image>("pro/value");
  bar.fillAmount = 0;
  Tweens::Field(bar, bar.fillAmount, 1, kFillTime);
}

}  // namespace nayvo
