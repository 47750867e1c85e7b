/*
 * Plays the dates from invitation to result, and the camera work around them. A test either
 * accepts the invitation at home or uses StartAt to jump straight to a row. TalkThrough then
 * answers the questions until the win window opens. What a date leads to is read from the static
 * Appointment state, the scene objects and the single UserData, so the fixture fixes the level
 * before it launches the game. Every wait has an upper bound, so a date that hangs becomes a
 * failure.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/save/user_data.h"
#include "data/tables/appointment_template.h"
#include "engine/core/text.h"
#include "engine/cutscene/director.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/common.h"
#include "framework/msg_handle.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"
#include "game/minigames/appointment/appointment.h"
#include "game/minigames/appointment/appointment_back_view.h"
#include "services/consent/gdpr.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;

// Waits for a window, then runs half a second more so that it has settled before the first tap.
// The result tells whether it came in time, not whether it is still there after that half second.
bool Shows(const char* uiPath, float mostSeconds = 30) {
  const bool shown = RunUntil([=] { return IsShown(uiPath); }, mostSeconds);
  RunSeconds(0.5f);
  return shown;
}

class Date : public testing::Test {
 protected:
  void SetUp() override {
    // The level is set before the launch, and later checks for 1007 show that a date does not move
    // it.
    UserData::Single().SetCurrLevel(1007);
    LaunchGame();
    ASSERT_TRUE(Shows("HomeView"));
    UiHandle::CloseAllWindows();
  }

  static void Invite() {
    // The pending invitation has to be in place before the home menu loads, because loading is
    // what brings up the question.
    Home::isAppointmentOpen = 1011;
    API::LoadHomeUi();
    ASSERT_TRUE(Shows("AppointmentSureView"));
  }

  static void StartAt(int row) {
    Appointment::Clear();
    // Takes any row number, even one the table does not hold. It is set before Create is handed to
    // the scene load, which uses it to build the date.
    Appointment::appointmentId = row;
    API::LoadSceneAnysc(API::Scene::GameScene, Appointment::Create);
    RunFrames(2);
  }

  /// Answers by the bits of `answers` until the win window opens.
  static void TalkThrough(int answers) {
    while (RunUntil([] { return IsShown("AppointmentView/con") || IsShown("EndView"); }) && !IsShown("EndView")) {
      RunSeconds(0.5f);
      // The lowest bit picks the answer, and the tap on the other button right after it must
      // change nothing. With 0b100 the answers are child 0, child 0, child 1, and child 0 for
      // whatever follows.
      Tap(Ui("AppointmentView/con").Child(answers & 1));
      Tap(Ui("AppointmentView/con").Child(~answers & 1));
      answers >>= 1;
      RunSeconds(1);
    }
    ASSERT_TRUE(IsShown("EndView/aixin"));
  }
};

TEST_F(Date, EveryPathOfEveryDateEndsAndEveryLineIsSaidOnOne) {
  std::set<std::string> said;
  MsgHandle& bus = MsgHandle::Instance();
  // Owner of both subscriptions. Declared after the set the listeners write to, it is destroyed
  // before it.
  const Tracked listening;
  bus.Add(Define::Msg::TALK_By_StringTemplete, &listening, [&](const std::string& id, Vec3) { said.insert(id); });
  bus.Add(Define::Msg::TALK_By_StringTemplete_WithTime, &listening,
          [&](const std::string& id, Vec3, float) { said.insert(id); });
  for (const int date : {1001, 1101, 1201, 1301, 1401}) {
    // Three bits give eight combinations, enough for each way through three questions with two
    // answers.
    for (int answers = 0; answers < 8; ++answers) {
      StartAt(date);
      // An ASSERT inside a helper leaves only that helper, so its failure has to be passed on here
      // to stop the test.
      ASSERT_NO_FATAL_FAILURE(TalkThrough(answers)) << date << " " << answers;
    }
  }
  for (const auto& [key, row] : AppointmentTemplate::Dic()) {
    // Entries are separated by semicolons and the line's id stands before the colon: "a:2;b" asks
    // for a and b.
    for (const std::string& line : Split(row->talks, ";")) EXPECT_THAT(said, testing::Contains(Split(line, ":")[0]));
  }
  for (const std::string& id : said) EXPECT_NE(Common::GetString(id), "") << id;
}

TEST_F(Date, AcceptedItLeadsOutOfTheDoorAndNextLeadsToDecorating) {
  Invite();
  EXPECT_FALSE(IsShown("AppointmentSureView/Cancel"));
  Tap(Ui("AppointmentSureView/Sure"));
  // A handle, because she disappears when the date's scene takes over. The loop keeps her last
  // place on the screen from before that moment, and it must lie within 0.2 of the middle.
  const Handle<Object> guest = Scene::Find("timeline/girl");
  Vec3 seen(0);
  ASSERT_TRUE(RunUntil([&] {
    if (guest) seen = Camera::Main()->WorldToViewport(guest->Position() + kUp);
    return Appointment::ins;
  }));
  EXPECT_CLOSE(Vec2(seen), Vec2(0.5f), 0.2f) << "the camera ends on her";
  EXPECT_EQ(Appointment::appointmentId, 1101);

  const float favour = UserData::Single().intimacy();
  TalkThrough(0b100);
  EXPECT_NEAR(Ui("AppointmentView/Slider/value").Require<Image>().fillAmount, 0.99, 1e-4);
  ASSERT_TRUE(Shows("EndView/noThanks"));
  Tap(Ui("EndView/noThanks"));
  EXPECT_TRUE(Shows("FurnitureView", 4));
  EXPECT_FALSE(Appointment::ins);
  EXPECT_EQ(UserData::Single().gold(), 500);
  EXPECT_EQ(UserData::Single().intimacy(), favour + 1);
  EXPECT_EQ(UserData::Single().currLevel(), 1007);
}

TEST_F(Date, AMissingRowEndsItAndBackLeadsHome) {
  // No such row exists, so there is nothing to ask, and the date must still reach its result
  // within eight seconds.
  StartAt(4242);
  ASSERT_TRUE(Shows("EndView", 8));
  Tap(Ui("EndView/Back"));
  EXPECT_TRUE(Shows("HomeView", 4));
  EXPECT_FALSE(Appointment::ins || IsShown("AppointmentView"));
}

TEST_F(Date, LeftForTheConsentPagesItTakesHerQuestionAway) {
  StartAt(1001);
  ASSERT_TRUE(Shows("AppointmentView/con"));
  // Makes sure her question is up first, otherwise its absence at the end would prove nothing.
  ASSERT_TRUE(IsShown("TalkView/Talk"));
  Gdpr::ChangeToThis(Gdpr::kSwitchesPage);
  RunSeconds(5);
  EXPECT_FALSE(IsShown("TalkView/Talk"));
}

TEST_F(Date, DeclinedItGivesTheRoomBack) {
  Invite();
  ASSERT_TRUE(Shows("AppointmentSureView/Cancel", 3));
  Tap(Ui("AppointmentSureView/Cancel"));
  EXPECT_TRUE(Shows("FurnitureView", 6));
  // She is back in the room, the staged scene is gone and the invitation is used up, so it will
  // not return with the next menu.
  EXPECT_TRUE(Scene::Find("Home/girl/Role"));
  EXPECT_FALSE(Scene::Find("timeline"));
  EXPECT_EQ(Home::isAppointmentOpen, 0);
}

TEST_F(Date, ThePopupAfterAPlotGoesHomeOrOn) {
  for (const auto& [button, leadsTo] : {std::pair{"Back", "HomeView"}, {"Next", "TruthDareView"}}) {
    UiHandle::CloseAllWindows();
    Tap(UiHandle::OpenWindow<AppointmentBackView>().GetObject().Child(button));
    EXPECT_TRUE(Shows(leadsTo, 3)) << button;
    // Gives the window just reached time to settle before the next round closes it.
    RunSeconds(2);
  }
}

TEST_F(Date, EveryOpeningEndsInTheFrontViewWithTheMenu) {
  for (int number = 1; number <= 4; ++number) {
    UiHandle::CloseAllWindows();
    Scene::Find("Home/girl")
        ->Require<Director>()
        .Play(Resources::Require<Cutscene>(fmt::format("Playable/Opening/open{}", number)));
    EXPECT_TRUE(Shows("HomeView", 5));
    // All four openings must hand the camera over at the same starting point, to within a
    // thousandth of a unit.
    EXPECT_CLOSE(Camera::Main()->GetObject().Position(), Define::startcpData.p, 1e-3f);
  }
}

}  // namespace
}  // namespace nayvo
