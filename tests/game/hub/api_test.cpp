/*
 * Runs the whole game from its home menu to check which row a level plays, when a promotion shows
 * over the menu, and how music survives a change of scene. Tests reach the menu through the hub
 * fixture, then call the API or open and close windows. A fake promotion records where it was last
 * placed, so its visibility can be read without drawing it.
 */
#include "game/hub/api.h"

#include "engine/app/input.h"
#include "engine/scene/scene.h"
#include "framework/voice.h"
#include "game/hub/hub_test.h"
#include "game/hub/menu/level_view.h"
#include "game/hub/menu/setting_view.h"
#include "services/ads/cross_promo_view.h"
#include "services/consent/gdpr.h"

namespace nayvo::test {
namespace {

using GameFlow = HubTest;

struct Promotion : CrossPromoView::CrossPromoInterface {
  bool IsReady() override { return true; }
  void Show(float x, float y, float, float, float) override { place = Vec2(x, y); }
  void Hide() override { place.reset(); }
  // Static, because the view takes ownership of the instance while tests still need to read the
  // place. It is empty while the promotion is hidden.
  static inline std::optional<Vec2> place;
};

TEST_F(GameFlow, TheRowsRepeatWhileTheLevelKeepsCounting) {
  // The 56 rows from 1001 to 1056 repeat: 1057 is 1001 again, and 2000 is 999 past the first,
  // which leaves 47 after 17 rounds and gives 1048.
  for (const auto& [level, row] : {std::pair{1001, 1001}, {1056, 1056}, {1057, 1001}, {1112, 1056}, {2000, 1048}}) {
    EXPECT_EQ(API::TemplateIdOf(level), row) << level;
  }
  GoHome(1058);
  bool started = false;
  API::LoadNextLevel([&] { started = true; });
  ASSERT_TRUE(RunUntil([&] { return started; }));
  // The map gets the repeated row, while the saved level keeps its own number.
  EXPECT_EQ(MapBase::ins->cfgLevel, 1002);
  EXPECT_EQ(user.currLevel(), 1058);

  const Handle<MapBase> first = MapBase::ins;
  // A second Game object must take over from the running map, leaving one valid instance and a
  // stale handle to the first.
  Make(R"({"Game": {}})");
  RunFrames();
  EXPECT_TRUE(first.IsStale() && MapBase::ins);
}

TEST_F(GameFlow, ThePromotionStaysHiddenUntilTheLastWindowOverItHasClosed) {
  GoHome();
  CrossPromoView::Instance->CrossPromoImpl = std::make_unique<Promotion>();
  API::LoadHomeUi();
  const Vec2 slot = CenterOf(Await("HomeView/con/cross")) / Screen::Size();
  EXPECT_CLOSE(Promotion::place.value(), slot, 0.001f);

  UiHandle::OpenWindow<SettingView>();
  // Opened twice but closed once below. A plain count of openings and closings would stay at one
  // and keep the promotion hidden for good.
  UiHandle::OpenWindow<SettingView>();
  UiHandle::OpenWindow<LevelView>();
  UiHandle::CloseWindow<SettingView>();
  EXPECT_FALSE(Promotion::place);
  // Asks for another place while LevelView still covers the menu; once that closes, the promotion
  // must be back in the menu's slot.
  API::ShowNewCrossForCenterBottomHop(1, UiHandle::UiRoot(), API::InfoType::Vivo);
  UiHandle::CloseWindow<LevelView>();
  EXPECT_CLOSE(Promotion::place.value(), slot, 0.001f);

  UiHandle::OpenWindow<SettingView>();
  // This closes the menu as well, so there is no longer a slot to return to.
  UiHandle::CloseAllWindows();
  EXPECT_FALSE(Promotion::place) << "it outlasted the menu that placed it";
}

TEST_F(GameFlow, TheMusicComesBackAfterAResultWasLeftForTheConsentScene) {
  GoHome();
  Win(1002);
  ASSERT_TRUE(Voice::IsPauseBackMusic);
  // Leaves the result open with the music paused. Coming back to the menu has to lift the pause,
  // since the result was never closed in the usual way.
  Gdpr::ChangeToThis(Gdpr::kReasonsPage);
  RunSeconds(1);
  Tap(Scene::Find("Consent")->Child("Reasons/Accept"));
  Await("HomeView");
  EXPECT_FALSE(Voice::IsPauseBackMusic);
}

}  // namespace
}  // namespace nayvo::test
