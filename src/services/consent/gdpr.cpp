/*
 * Runs the consent scene, a set of four pages over one background. The first frame binds each
 * page's buttons, fills in the texts and opens the page in pageNum, pausing the cross-promotion
 * meanwhile. The handlers store the two choices in the preferences, then either move to another
 * page or leave. Leaving reports the stored choices, so they must be saved before Leave is called.
 */
#include "services/consent/gdpr.h"

#include "engine/app/frame_loop.h"
#include "engine/io/preferences.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/persistence.h"
#include "framework/widgets/switch_button.h"
#include "game/hub/api.h"
#include "services/ads/ads_manager.h"
#include "services/consent/gdpr_template.h"
#include "services/consent/top_gdpr_tips.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {
namespace {

// The value of the "gdpr" event is the sum of what is allowed, or says that the player left without choosing.
constexpr int kAnalyticsAllowed = 1;
constexpr int kAdvertisingAllowed = 2;
// Outside the range of the sums, which run from 0 for nothing allowed to 3 for both.
constexpr int kLeftUndecided = 4;

}  // namespace

NAYVO_COMPONENT(Gdpr);

void Gdpr::Load(const Fields& fields) {
  fields.Read("bg", bg);
  fields.Read("firstPage", firstPage);
  fields.Read("secondPage", secondPage);
  fields.Read("thirdPage", thirdPage);
  fields.Read("fourthPage", fourthPage);
  fields.Read("switchbutton1", switchbutton1);
  fields.Read("switchbutton2", switchbutton2);
  fields.Read("LineText", LineText);
}

void Gdpr::OnFirstFrame() {
  Persistence::viewType = Persistence::kConsentView;
  IsStart = true;
  TopGdprTips::Close();
  BindButtons(*firstPage, &Gdpr::FirstPageAccept, &Gdpr::FirstPageNext);
  BindButtons(*secondPage, &Gdpr::SecondPageAccept, &Gdpr::SecondPageNext);
  BindButtons(*thirdPage, &Gdpr::ThirdPageAccept, &Gdpr::ThirdPageNext);
  BindButtons(*fourthPage, &Gdpr::FourthPageAccept, &Gdpr::FourthPageNext);
  Show();
  API::CrossPause(*this);
}

void Gdpr::OnPause(bool paused) {
  // Sent on a pause once the scene has started; before the first frame there is nothing to report.
  if (paused && IsStart) QuillmoorHelper::Track("gdpr", {kLeftUndecided});
}

void Gdpr::OnRemoved() {
  pageNum = kGreetingPage;
  // Undoes the CrossPause of the first frame, except when the whole program is ending.
  if (!FrameLoop::IsQuitting()) API::CrossPlay(*this);
}

void Gdpr::BindButtons(Object& page, void (Gdpr::*accept)(), void (Gdpr::*next)()) {
  page.Require<Button>("Accept").onClick.Add(this, std::bind_front(accept, this));
  page.Require<Button>("Next").onClick.Add(this, std::bind_front(next, this));
}

void Gdpr::Show() {
  AdsManager::HideBanner();
  for (Text* label : GetObject().GetAllInChildren<Text>()) {
    // A label whose name begins with @ uses that name as the key of its text; other labels keep
    // what they have.
    if (label->GetObject().name.starts_with('@')) label->text = GDPRTemplate::TextOf(label->GetObject().name);
  }
  LineText->text = GDPRTemplate::TextOf(LineText->GetObject().name) + "\n" + GDPRTemplate::TextOf("@1025");
  bg->SetActive(true);
  // The switches page goes through its own opener, which also sets the switches from the stored
  // choices.
  pageNum == kSwitchesPage ? OpenThridPage() : ShowPage(pageNum);
}

void Gdpr::ShowPage(int page) {
  firstPage->SetActive(page == kGreetingPage);
  secondPage->SetActive(page == kReasonsPage);
  thirdPage->SetActive(page == kSwitchesPage);
  fourthPage->SetActive(page == kRefusalPage);
}

void Gdpr::OpenThridPage() {
  ShowPage(kSwitchesPage);
  switchbutton1->SetIson(GetChoose(kAnalyticsKey));
  switchbutton2->SetIson(GetChoose(kAdvertisingKey));
}

void Gdpr::FirstPageAccept() {
  SaveSetting(true, true);
  Leave();
}

void Gdpr::ThirdPageAccept() {
  const bool allowsAll = switchbutton1->Ison() && switchbutton2->Ison();
  // Unless both are allowed, the callback is held back, because the refusal page comes next and
  // its Next button posts it.
  SaveSetting(allowsAll, false);
  allowsAll ? Leave() : ShowPage(kRefusalPage);
}

void Gdpr::ThirdPageNext() {
  // Going back also stores the switches, so the page shows them again when it is reopened.
  SaveSetting(false, false);
  ShowPage(kReasonsPage);
}

void Gdpr::FourthPageNext() {
  PostGDPRCallback();
  Leave();
}

void Gdpr::SaveSetting(bool post, bool allOpen) {
  // The switches are moved first, as the lines below store whatever they show.
  if (allOpen) {
    switchbutton1->SetIson(true);
    switchbutton2->SetIson(true);
  }
  // Stored the other way round from the switch: on is 0, off is 1. With analytics on and
  // advertising off, the two keys hold 0 and 1.
  Preferences::SetInt(kAnalyticsKey, switchbutton1->Ison() ? 0 : 1);
  Preferences::SetInt(kAdvertisingKey, switchbutton2->Ison() ? 0 : 1);
  Preferences::Save();
  if (post) PostGDPRCallback();
}

void Gdpr::Leave() {
  JustStartGame();
  DoDQ();
}

void Gdpr::DoDQ() {
  // The stored choices, not the switches: the refusal page can be reached without ever showing those.
  const int allowed =
      (GetChoose(kAnalyticsKey) ? kAnalyticsAllowed : 0) + (GetChoose(kAdvertisingKey) ? kAdvertisingAllowed : 0);
  // Both choices allowed gives 1 + 2 = 3; advertising alone gives 2.
  QuillmoorHelper::Track("gdpr", {allowed});
}

}  // namespace nayvo
