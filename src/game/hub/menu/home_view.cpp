/*
 * Runs the hub's main menu and hands each choice on to Home or to another window. The ways to a
 * level, the wardrobe and the decorate screen close the menu first and pass Home what to do after
 * its move. The settings and the level panel open without closing it. Init and Close pair the
 * counters and the cross promotion, so whatever one shows the other takes away.
 */
#include "game/hub/menu/home_view.h"

#include "engine/io/settings.h"
#include "engine/ui/text.h"
#include "framework/map_base.h"
#include "framework/persistence.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "game/hub/counters/counter_view.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_tools.h"
#include "game/hub/menu/furniture_view.h"
#include "game/hub/menu/level_view.h"
#include "game/hub/menu/setting_view.h"
#include "game/hub/menu/skin_view.h"
#include "services/consent/top_gdpr_tips.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

// A key into Home's spots and camera points. If either lacks it, the wardrobe opens after a fade
// with no walk.
constexpr const char* kMirrorSlot = "10";
constexpr int kCrossPosition = 1;

}  // namespace

NAYVO_COMPONENT(HomeView);

void HomeView::OnCreated() {
  BindClick(*this, "con/Setting", [this] { OnSetting(); });
  BindClick(*this, "con/Begin", [this] { OnBegin(); }).SetActive(true);
  BindClick(*this, "con/SkinBtn", [this] { OnSkin(); });
  BindClick(*this, "con/FurnitureBtn", [this] { OnFurniture(); });
  // The click is bound in any case, but the button shows only where the developerPanel setting is
  // on.
  BindClick(*this, "con/LevelBtn", [this] { OnLevel(); }).SetActive(Settings::Flag("developerPanel"));
  for (const char* prompt : {"con/Start", "con/Click"}) GetObject().Child(prompt).SetActive(false);
}

void HomeView::Init(const WindowArgs&) {
  Persistence::viewType = Persistence::kHomeView;
  TopGdprTips::Create();
  // Lets OnStart work again, once for this opening.
  isClick_ = false;
  GetObject().Require<Text>("con/Begin/Day").text = DayLabel();
  CounterView::OpenBoth(*this);
  API::ShowNewCrossForCenterBottomHop(kCrossPosition, GetObject().Child("con/cross"), API::InfoType::Cross);
}

void HomeView::Close() {
  BaseView::Close();
  CounterView::CloseBoth();
  API::HideNewCrossHop(API::InfoType::Cross, true);
}

void HomeView::OnSetting() { UiHandle::OpenWindow<SettingView>(); }

void HomeView::OnLevel() { UiHandle::OpenWindow<LevelView>(); }

void HomeView::OnBegin() {
  Close();
  Dq::ins().currType = Dq::GameStartType::HOME;
  // 0 asks for the saved level.
  Home::Ins->BeginGame(0);
}

void HomeView::OnSkin() {
  // Closed before the walk, because Home holds one waiting action and another button pressed
  // meanwhile would replace it.
  Close();
  Dq::SendClickButton(Dq::ButtonID::Skin);
  Home::Ins->SetTargetPos(kMirrorSlot, [] { UiHandle::OpenWindow<SkinView>(); });
}

void HomeView::OnFurniture() {
  Close();
  Dq::SendClickButton(Dq::ButtonID::Furnitu);
  Home::Ins->Pull([] { UiHandle::OpenWindow<FurnitureView>(); });
}

void HomeView::OnStart() {
  // Sets the flag and tests its old value in one step, so a second tap returns before the map is
  // started again.
  if (std::exchange(isClick_, true)) return;
  Dq::ins().currType = Dq::GameStartType::HOME;
  MapBase::ins->OnStart();
  Close();
}

}  // namespace nayvo
