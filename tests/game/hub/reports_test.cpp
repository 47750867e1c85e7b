/*
 * Runs the game against a local web server and checks which tracking events reach it. SetUp passes
 * the server's address to the game as configuration, the tests play through windows, and NewEvents
 * turns the posted requests into one line of text to compare. The order of events is therefore
 * part of each expectation. The position in the request list is kept between calls, so every call
 * reports only what came after the one before.
 */
#include <set>

#include "data/define.h"
#include "engine/io/http.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_test.h"
#include "game/hub/popups/express_view.h"
#include "game/hub/popups/skin_show_view.h"
#include "game/hub/results/gameover_view.h"
#include "support/maps.h"
#include "support/tracked_event.h"
#include "support/web_server.h"

namespace nayvo::test {
namespace {

// The kinds collected when a test names none. Animation, dating and level events are left out here
// and have to be asked for.
const std::set<std::string> kFromTheHub = {"clickButton", "popup", "getItem", "gotCoin", "useCoin"};

/// What the game's windows tell a real tracking server.
class Reports : public HubTest {
 protected:
  // Members are constructed before SetUp runs, so the server already has its address here. The
  // doubled braces come out of the formatting as single JSON braces.
  void SetUp() override { GoHome(1002, fmt::format(R"({{"tracking": {{"host": "{}"}}}})", server_.Url())); }

  /// The events of these kinds since the last call, as "name(v1 v2) name()".
  std::string NewEvents(const std::set<std::string>& kinds = kFromTheHub) {
    // Two rounds of running the game and finishing its requests, so that events which missed the
    // first batch still arrive with the second.
    for (int batch = 0; batch < 2; ++batch) {
      RunSeconds(2.1f);
      Http::Finish(30);
    }
    std::vector<std::string> events;
    // Requests are consumed whatever they contain: an event whose kind was not asked for is passed
    // over for good and cannot be fetched by a later call with other kinds.
    for (const auto requests = server_.Requests(); seen_ < requests.size(); ++seen_) {
      if (requests[seen_].method != "POST") continue;
      const Json envelope = Json::parse(requests[seen_].body);
      for (const Json& event : envelope["$events"]) {
        if (kinds.contains(event["$action"])) events.push_back(DescribeEvent(event));
      }
    }
    return Join(events, " ");
  }

 private:
  WebServer server_;
  size_t seen_ = 0;
};

TEST_F(Reports, TheResultsAndTheirPopups) {
  // The flag decides what follows a win on 1004: ExpressView when off, TipRewardView when on. A
  // declined popup reports 0 and 3, a paid one 0, 1, 2 and 3 with its reward in between. The blank
  // before the closing bracket is an empty third value, where the outfit popup carries 1002.
  Define::addTipReward = false;
  Win(1004);
  Press("EndView/noThanks");
  Press("ExpressView/noThanks");
  EXPECT_EQ(NewEvents(), "clickButton(1 3) gotCoin(100 1) popup(2 0 ) popup(2 3 )");

  Define::addTipReward = true;
  Win(1004);
  Press("EndView/Back");
  Watch("TipRewardView/Sure");
  Await("FurnitureView");
  EXPECT_EQ(NewEvents(),
            "clickButton(1 4) gotCoin(100 1) popup(3 0 ) popup(3 1 ) gotCoin(500 3) popup(3 2 ) popup(3 3 )");

  Win(1007);
  Watch("SkinShowView/Sure");
  EXPECT_EQ(NewEvents(), "popup(1 0 1002) popup(1 1 1002) popup(1 2 1002) getItem(1 1002 1) popup(1 3 1002)");

  UiHandle::CloseAllWindows();
  UiHandle::OpenWindow<GameoverView>();
  // The abandoned video still reports its button, but no popup or reward event follows.
  Watch("GameoverView/Sure", false);
  Press("GameoverView/Retry");
  EXPECT_EQ(NewEvents(), "clickButton(1 6) clickButton(1 5)");
}

TEST_F(Reports, PurchasesInBothShops) {
  // Exactly enough for one piece and one outfit at 100 each. The outfit paid for by video adds a
  // getItem without a useCoin before it.
  user.SetGold(200);
  Press("HomeView/con/FurnitureBtn");
  Press("FurnitureView/Scroll/Viewport/Content/9:1");
  Press("FurnitureView/BackBtn");
  EXPECT_EQ(NewEvents(), "clickButton(1 2) useCoin(100 2 9:1) getItem(2 9:1 5) clickButton(1 8)");

  Press("HomeView/con/SkinBtn");
  Press("SkinView/Scroll/Viewport/Content/1005");
  RunSeconds(0.25f);
  Watch("SkinView/Scroll/Viewport/Content/1002");
  EXPECT_EQ(NewEvents(), "clickButton(1 1) useCoin(100 1 1005) getItem(1 1005 2) getItem(1 1002 3)");
}

TEST_F(Reports, AFreeOfferIsTakenWithoutAVideoAndCannotBeDeclined) {
  // Another outfit is worn first, so that ending up in 1001 proves the free offer was put on.
  user.SetUsedSkin(1005);
  UiHandle::OpenWindow<SkinShowView>(-1, {1001});
  // Leaves time for a button that appears late, since neither the video nor the refusal may show
  // up at all.
  RunSeconds(4);
  EXPECT_FALSE(Shown("SkinShowView/Sure") || Shown("SkinShowView/noThanks"));
  Press("SkinShowView/FreeGet");
  EXPECT_EQ(user.usedSkin(), 1001);
  EXPECT_EQ(NewEvents(), "popup(1 0 1001) popup(1 3 1001) popup(1 4 1001) getItem(1 1001 7)");

  UiHandle::OpenWindow<ExpressView>(-1, {"3:1"});
  Press("ExpressView/FreeGet");
  EXPECT_EQ(NewEvents(), "popup(2 0 ) popup(2 3 ) popup(2 4 ) getItem(2 3:1 8)");
  // From 1, the outfit adds 0.5 and the piece 0.25.
  EXPECT_EQ(user.intimacy(), 1.75f);
}

TEST_F(Reports, ADateFromAnInvitationWhoseFirstVideoIsClosedEarly) {
  UiHandle::CloseAllWindows();
  Home::isAppointmentOpen = 1011;
  API::LoadHomeUi();
  Watch("AppointmentSureView/Sure", false);
  EXPECT_EQ(NewEvents({"animation"}), "animation(0 5) animation(1 5)");
  Watch("AppointmentSureView/Sure");
  Press("AppointmentView/con/0");
  // Time for the next question to begin, which gives the second datingStart. The length of the
  // first question varies from run to run, so the pattern accepts any number there.
  RunSeconds(3);
  EXPECT_THAT(NewEvents({"animation", "datingStart", "datingEnd"}),
              testing::MatchesRegex(R"(animation\(0 6\) animation\(1 6\) datingStart\(1101 0\) )"
                                    R"(datingEnd\(1101 0 [0-9.]+ 1\) datingStart\(1101 1\))"));
}

TEST_F(Reports, AMimeEndsWithTheAnswerThatWasTapped) {
  for (const auto& [button, outcome] : {std::pair{"RightBottomBtn", " 0 4 )"}, {"RightTopBtn", " 1 2 )"}}) {
    OpenLevel(1006);
    Press(std::string("GuessTheActionView/Buttons/") + button);
    // Lets the level come to its end before the events are gathered. Only the tail of the text is
    // compared, which leaves the values before the answer open.
    RunSeconds(2.1f);
    EXPECT_THAT(NewEvents({"levelEnd"}), testing::EndsWith(outcome));
  }
}

}  // namespace
}  // namespace nayvo::test
