/*
 * Sends lines of talk to a speech bubble as messages and measures what reaches the screen. The
 * fixture opens the window and keeps a reference to its Talk child; each test dispatches a text or
 * row key and then reads visibility, duration, position or speaker from that object. Durations
 * come from running frames until the bubble is gone, with 10 seconds as the ceiling.
 */
#include "framework/ui/talk_view.h"

#include <gmock/gmock.h>

#include "data/tables/appointment_template.h"
#include "data/tables/strings_template.h"
#include "engine/app/input.h"
#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "framework/msg_handle.h"
#include "framework/ui/ui_handle.h"
#include "support/frames.h"

namespace nayvo::test {
namespace {

class SpeechBubble : public testing::Test {
 protected:
  static void Say(const std::string& textId, Vec3 position = Vec3(0)) {
    MsgHandle::Instance().Dispatcher(Define::Msg::TALK_By_StringTemplete, textId, position);
  }

  // Being active is not enough: a bubble with no width on the screen also counts as gone.
  bool IsSeen() const { return bubble.IsActive() && Canvas::ScreenArea(bubble).Size().x > 0; }

  // Gives 0 if nothing is seen after the first two frames, and about 10 if the bubble outstays the
  // limit.
  double SecondsSeen() const {
    RunFrames(2);
    const double start = Clock::Time();
    RunUntil([this] { return !IsSeen(); }, 10);
    return Clock::Time() - start;
  }

  Object& bubble = UiHandle::OpenWindow<TalkView>().GetObject().Child("Talk");
};

TEST_F(SpeechBubble, StaysForTheGivenTimeAndThenForTheDefaultAgain) {
  // A time of 0 falls back to the default 3 seconds, while -1 keeps the bubble up past the limit
  // of SecondsSeen, hence the 10.
  for (const auto& [asked, seen] : {std::pair{1.5f, 1.5}, {0, 3}, {-1, 10}}) {
    MsgHandle::Instance().Dispatcher(Define::Msg::TALK_By_TalkTemplete_WithTime, "9", Vec3(0), asked);
    EXPECT_NEAR(SecondsSeen(), seen, 0.05) << asked;
  }
  // Comes right after the endless -1 case, so a leftover time would show here. Closing all windows
  // must not cut the line short either.
  Say("1001");
  UiHandle::CloseAllWindows();
  EXPECT_NEAR(SecondsSeen(), 3, 0.05);
}

TEST_F(SpeechBubble, ShowsNothingForAnUnknownKeyOrOnceClosed) {
  Say("no such text");
  MsgHandle::Instance().Dispatcher(Define::Msg::TALK_By_TalkTemplete, "no such row", Vec3(0));
  EXPECT_EQ(SecondsSeen(), 0);
  Say("1001");
  TalkView::CloseTalk();
  EXPECT_EQ(SecondsSeen(), 0);
}

TEST_F(SpeechBubble, GoesWhereItIsToldAndNeverLeavesTheScreen) {
  const Vec3 usual = bubble.LocalPosition();
  Say("1001", {20, -300, 0});
  RunFrames(2);
  EXPECT_EQ(bubble.LocalPosition(), Vec3(20, -300, 0));
  // Without a position the bubble has to return to its usual place, not stay where the last line
  // put it.
  Say("1001");
  RunFrames(2);
  EXPECT_EQ(bubble.LocalPosition(), usual);
  // Tries the whole table, because the width depends on the text: each one must fit in 829 and
  // keep its right edge on the screen, even from this far to the right.
  for (const auto& [key, row] : StringsTemplate::Dic()) {
    Say(key, {400, 600, 0});
    RunFrames(2);
    EXPECT_LE(RectTransform::AreaOf(bubble).Size().x, 829) << key;
    EXPECT_LE(Canvas::ScreenArea(bubble.Child("Hers")).max.x, Screen::width) << key;
  }
}

TEST_F(SpeechBubble, ShowsWhoSaysEachLineOfADate) {
  for (const AppointmentTemplate* row : AppointmentTemplate::Lis()) {
    // Entries are parted by semicolons, and the part before the colon is the key to say.
    for (const std::string& line : Split(row->talks, ";")) {
      Say(Split(line, ":")[0]);
      EXPECT_EQ(bubble.Child("HersBesideHim").IsActive(), row->isNpc) << line;
      EXPECT_EQ(bubble.Child("His").IsActive(), !row->isNpc) << line;
    }
  }
}

}  // namespace
}  // namespace nayvo::test
