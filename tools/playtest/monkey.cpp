/*
 * Plays at random and checks the game after every frame. Monkey wraps the pilot's runFrame, so
 * each frame that any action steps through the pilot ends in MonkeyPlayer::Check. Act chooses the
 * next action by weight, while Check compares gold, windows and level with what it stored before,
 * and throws when a rule is broken or play stays in one place too long. An exception ends the run,
 * since nothing here catches it.
 */
#include "data/save/user_data.h"
#include "engine/app/input.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "framework/ui/ui_handle.h"
#include "playtest/commands.h"

namespace nayvo::playtest {
namespace {

/// Random play takes long over some games, but never this long on one screen.
constexpr double kLongestStay = 10 * 60;

/// The open windows and the level: while this stays the same, play has not moved on.
std::string Whereabouts() {
  std::string text = fmt::format("level {}:", UserData::Single().currLevel());
  for (const Object* window : UiHandle::UiRoot().Children()) {
    // TalkView is left out, so talk that opens and closes does not pass for progress.
    if (window->IsActive() && window->Get<BaseView>() && window->name != "TalkView") text += " " + window->name;
  }
  return text;
}

// Draws from a stream of its own, seeded with the run's seed, rather than through the shared
// Random calls.
class MonkeyPlayer {
 public:
  explicit MonkeyPlayer(Run& run) : pilot_(run.pilot), tally_(run.tally), random_(run.pilot.options.seed) {}

  void Act() {
    // One roll from 0 to 99 sets the weights: 45 in 100 are taps, 12 of them double, and 35 are
    // drags, 20 of them with six strokes. Then come 12 waits, 3 absences, 2 resizes and 3 changes
    // of network.
    const int roll = random_.Range(0, 100);
    if (roll < 45) return Tap(roll < 12 ? 2 : 1);
    if (roll < 80) return Drag(roll < 60 ? 1 : 6);
    if (roll < 92) return pilot_.Wait(random_.Range(0.f, 3.f));
    if (roll < 95) return GoAway();
    if (roll < 97) return Resize();
    Device::reachability =
        random_.Range(0, 4) > 0 ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }

  /// Runs after every frame.
  void Check() {
    CheckGold();
    // Opened is true only in the frame in which the window appears, so a window that stays open is
    // counted once.
    if (Opened("EndView", wasWon_)) ++(Pilot::Ui("EndView/aixin") ? tally_.dates : tally_.levelsWon);
    tally_.levelsLost += Opened("GameoverView", wasLost_);
    // Whereabouts walks the windows and builds a string, so it is asked only every 30th frame,
    // about twice a second on the fixed step.
    if (Clock::Frame() % 30 != 0) return;
    // The exchange stores the new place and returns the old one, so the stay is timed afresh only
    // when the two differ.
    if (const std::string now = Whereabouts(); std::exchange(whereabouts_, now) != now)
      arrival_ = Clock::UnscaledTime();
    if (Clock::UnscaledTime() > arrival_ + kLongestStay) throw Error("no way on at {}", whereabouts_);
  }

 private:
  /// A frame is saved whole or not at all, so goods that come in the frame of their payment are never lost.
  void CheckGold() {
    const int gold = UserData::Single().gold();
    const std::string goods =
        fmt::format("{} {}", UserData::Single().usedSkin(), Preferences::GetString("Furniture_Data"));
    if (gold < 0) throw Error("the gold is negative");
    // Gold falling from 100 to 60 is fine if the skin or the furniture data changed in the same
    // frame, and an error if both are as before. gold_ starts at 0, so the first check cannot look
    // like a payment.
    if (gold < gold_ && goods == goods_) throw Error("gold was paid for nothing");
    gold_ = gold;
    goods_ = goods;
  }

  static bool Opened(const char* window, bool& wasOpen) {
    const bool open = Pilot::Ui(window);
    // The exchange comes first so that wasOpen is updated on every call, also when the window is
    // closed.
    return !std::exchange(wasOpen, open) && open;
  }

  /// Mostly a control or a thing in the scene, since blind pokes would seldom get anywhere.
  Vec2 PickPoint() {
    // One pixel in from each edge, so the pilot does not reject a point as off the screen.
    const Rect screen{Vec2(1), Screen::Size() - 1.f};
    // The blind point stays in the list, so there is something to choose even when no control is
    // found.
    std::vector<Vec2> points{screen.min + screen.Size() * Vec2{random_.Value(), random_.Value()}};
    if (random_.Range(0, 4) == 0) return points[0];
    for (Object* root : Scene::Roots()) {
      for (const Object* object : root->Descendants()) {
        if (!object->IsActiveInHierarchy()) continue;
        const auto* collider = object->Get<Collider>();
        // A collider counts only while it is running and a map is loaded. Anything with a pointer
        // handler counts at all times.
        if (!(collider && collider->IsRunning() && MapBase::ins) && PointerHandler::On(*object).empty()) continue;
        if (const Vec2 point = Pilot::ScreenPointOf(*object); screen.Contains(point)) points.push_back(point);
      }
    }
    return points[random_.Range(0, static_cast<int>(points.size()))];
  }

  void Tap(int times) {
    // Picked once, so both taps of a double tap land on the same spot.
    const Vec2 point = PickPoint();
    for (int i = 0; i < times; ++i) pilot_.TapAt(point);
    pilot_.Wait(random_.Range(0.f, 0.5f));
  }

  void Drag(int strokes) {
    pilot_.Press(PickPoint());
    for (int i = 0; i < strokes; ++i) pilot_.MoveTo(PickPoint(), random_.Range(0.05f, 0.7f));
    pilot_.Release();
  }

  void GoAway() {
    FrameLoop::SetPaused(true);
    // Time jumps while the game is paused, so on its return it finds itself up to 4000 seconds
    // later.
    Clock::Skip(random_.Range(1.f, 4000.f));
    FrameLoop::SetPaused(false);
  }

  void Resize() {
    Screen::height = random_.Range(480, 1400);
    // Derived from the height, so the screen stays upright: 1000 high gives a width between 450
    // and 750.
    Screen::width = static_cast<int>(Screen::height * random_.Range(0.45f, 0.75f));
    // The pointer may lie outside the new size, and the next move would start from there.
    Input::FeedMove(Screen::Size() / 2.f);
    pilot_.Step();
  }

  Pilot& pilot_;
  Tally& tally_;
  RandomStream random_;
  std::string whereabouts_;
  double arrival_ = 0;
  int gold_ = 0;
  std::string goods_;
  bool wasWon_ = false;
  bool wasLost_ = false;
};

}  // namespace

void Monkey(Run& run) {
  // Launched before runFrame is wrapped, so the checks begin only after the launch.
  run.Launch();
  MonkeyPlayer monkey(run);
  run.pilot.runFrame = [&] {
    FrameLoop::Step();
    monkey.Check();
  };
  // The end is a time on the clock, 300 for 5 minutes, so time spent launching counts. It is
  // tested between actions, and the last one may run past it.
  for (const double end = run.pilot.options.Number(1) * 60.0; Clock::UnscaledTime() < end;) monkey.Act();
}

}  // namespace nayvo::playtest
