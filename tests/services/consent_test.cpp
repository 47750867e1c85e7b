/*
 * Plays through the consent screens as a player would, from a launch with a given shell state to
 * the values that reach the shell. Launch comes first, because it sets the pointer through which
 * the pushed values are read. After that a tap is resolved against the page that shows, game time
 * runs on, and the page or scene reached is returned, so a test reads as a chain of steps. The
 * last test uses the same route to check that the cross promotion is free again after the scene.
 */
#include <gmock/gmock.h>

#include "data/save/user_data.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "host/bridge/qz_native.h"
#include "services/ads/cross_promo_view.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_init.h"
#include "services/consent/top_gdpr_tips.h"
#include "support/frames.h"
#include "support/game.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Consent : public testing::Test {
 protected:
  void Launch(const std::string& state) {
    UserData::Single().SetMaxUnlockLevel(1002);
    // Doubled braces are fmt's escapes, so "10" gives {"shell": {"consent": "10"}}.
    shell = &test::LaunchGame(fmt::format(R"({{"shell": {{"consent": "{}"}}}})", state));
  }

  /// The consent page that shows, or else the scene.
  static std::string Where() {
    for (const char* page : {"Greeting", "Reasons", "Switches", "Refusal"}) {
      // The scene test stands first so that Find is not dereferenced when the consent scene is not
      // active.
      if (Gdpr::IsSceneActive() && Scene::Find("Consent")->Child(page).IsActive()) return page;
    }
    return SceneLoader::ActiveName();
  }

  static std::string Tap(const Object& control) {
    test::Tap(control);
    test::RunSeconds(1.2f);
    return Where();
  }

  // The path starts at the page showing now, so "Accept" on the first page becomes
  // "Greeting/Accept". It works only while a consent page shows.
  static std::string Tap(const std::string& control) {
    return Tap(Scene::Find("Consent")->Child(Where() + "/" + control));
  }

  // Reading does not empty the journal: the values add up from the launch on.
  std::vector<std::string> Pushed() const { return shell->journal.Sent(NativeAction::SetGDPRAdsConsent); }

  DesktopShell* shell = nullptr;
};

TEST_F(Consent, AShellThatHasConsentGoesStraightToTheGame) {
  Launch("11");
  EXPECT_EQ(Where(), "HomeScene");
  EXPECT_EQ(Preferences::GetInt("IsCheaked"), 1);
  EXPECT_FALSE(Gdpr::IsEu());
}

TEST_F(Consent, AShellThatNeverAnswersDoesNotBlockTheGame) {
  Launch("00");
  EXPECT_EQ(Where(), "HomeScene");
  EXPECT_FALSE(GdprInit::GDPRChecked);
}

TEST_F(Consent, AcceptingIsPushedAndKeptByTheShell) {
  Launch("10");
  ASSERT_EQ(Where(), "Greeting");
  EXPECT_EQ(Tap("Accept"), "HomeScene");
  EXPECT_THAT(Pushed(), ElementsAre("1"));
  EXPECT_TRUE(Gdpr::IsEu() && Gdpr::IsUserChoose() && Gdpr::ChartBoostHasCD());
  EXPECT_EQ(QzNative::Instance().GetGDPRAdsConsent(), GDPRConsentStatus::HAS_USER_CONSENT);
}

TEST_F(Consent, ARefusalIsConfirmedRemindedOfAndCanBeTakenBack) {
  Launch("10");
  EXPECT_EQ(Tap("Next"), "Reasons");
  EXPECT_EQ(Tap("Next"), "Switches");
  // Flipping the switch sends nothing by itself, and neither does the Accept after it; only Next
  // on the refusal page pushes "0".
  Tap("Advertising/Switch");
  EXPECT_EQ(Tap("Accept"), "Refusal");
  EXPECT_THAT(Pushed(), IsEmpty());
  EXPECT_EQ(Tap("Next"), "HomeScene");
  EXPECT_THAT(Pushed(), ElementsAre("0"));
  EXPECT_TRUE(Gdpr::DQIsOpen());

  TopGdprTips::Create();
  TopGdprTips::Create();
  EXPECT_EQ(Tap(Instantiate("UI/Consent/GDPRButton", &UiHandle::UiRoot())), "Refusal");
  EXPECT_EQ(Tap("Next"), "HomeScene");

  TopGdprTips::Create();
  test::RunSeconds(1.2f);
  EXPECT_EQ(Tap(TopGdprTips::Inst->GetObject().Child("bg")), "Switches");
  Tap("Advertising/Switch");
  EXPECT_EQ(Tap("Accept"), "HomeScene");
  // One "0" is the first refusal, the second its confirmation through the button, and "1" the
  // consent given at last.
  EXPECT_THAT(Pushed(), ElementsAre("0", "0", "1"));
  TopGdprTips::Create();
  EXPECT_FALSE(TopGdprTips::Inst || TopGdprTips::ButtonShow);
}

struct Promotion : CrossPromoView::CrossPromoInterface {
  bool IsReady() override { return true; }
  void Show(float, float, float, float, float) override { shows = true; }
  void Hide() override { shows = false; }
  // Static, because the object itself is handed over to CrossPromoView and the test can then ask
  // only the type.
  static inline bool shows = false;
};

TEST_F(Consent, LeavingTheSceneLetsTheCrossPromotionPlayAgain) {
  Launch("10");
  CrossPromoView::Instance->CrossPromoImpl = std::make_unique<Promotion>();
  EXPECT_EQ(Tap("Accept"), "HomeScene");
  const Component& window = *CrossPromoView::Instance;
  // Pausing first gives a known hidden state, from which a single play must be enough to show it.
  API::CrossPause(window);
  EXPECT_FALSE(Promotion::shows);
  API::CrossPlay(window);
  EXPECT_TRUE(Promotion::shows) << "the consent scene still holds it";
}

}  // namespace
}  // namespace nayvo
