// How a move is shown: the throw, and the hand on a button.

#include "engine/physics/rigid_body.h"
#include "engine/scene/motion.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "framework/collision_check.h"
#include "framework/common.h"
#include "framework/resource_manager.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/trade/trade_role.h"
#include "game/minigames/trade/trade_view.h"

namespace nayvo {
namespace {

/// A side's landing area is three cells wide and two deep.
const Vec3 kFirstCell{-1.1f, 0, -0.5f};
// Three by two cells of this size reach from -1.1 to 0.9 in x and from -0.5 to 0.5 in z around
// throwCenter.
const Vec3 kCellSize{0.6666667f, 0, 0.5f};
constexpr float kUpwardImpulse = 3;
/// Goods that have touched nothing by then complete the move all the same.
constexpr float kLongestFlight = 3;

constexpr int kPresses = 3;
constexpr float kButtonDown = -0.01f;
constexpr float kButtonUp = 0.023f;
constexpr float kPressTime = 0.1f;

/// By colour index: add, agree and reject.
struct Gesture {
  const char* points;
  const char* effect;
  const char* talkKey;
};
constexpr Gesture kGestures[] = {{"AddPoint", "Particles/Prefabs/Zvk120_Tap_lan", "19"},
                                 {"AgreePoint", "Particles/Prefabs/Zvk120_Tap_lv", "20"},
                                 {"RejectPoint", "Particles/Prefabs/Zvk120_Tap_hong", "21"}};

}  // namespace

// Throws the goods with this key, books them, refills the slot and leaves the end of the move to
// AwaitLanding. An unknown key throws an error before anything is created.
void TradeRole::Throw(int id) {
  const GoodsTemplate* row = GoodsTemplate::Tem(id);
  if (!row) throw Error("there are no goods {}", id);
  Object& goods = Instantiate("Entities/trade/" + row->name, GetObject().Parent());
  // Cleared before the callback is registered. The first touch sets it, which shows the landing
  // effect once and ends the wait in AwaitLanding.
  landed_ = false;
  CollisionCheck::RegistCollision(&goods, [this](const Collision& touch) {
    if (!std::exchange(landed_, true)) {
      ResourceManager::PlayEffect("Particles/Prefabs/Landing", touch.point, Vec3(1), 1, false, GetObject().Parent());
    }
  });
  goods.SetPosition(throwPoint->Position());
  goods.SetLocalEuler(Vec3(30));
  throwThing = goods.Require<RigidBody>();
  // The way in x and z serves directly as the impulse, so a farther cell gets a harder push, while
  // the upward part stays the same.
  const Vec3 way = PickLandingPoint() - throwPoint->Position();
  throwThing->AddImpulse({way.x, kUpwardImpulse, way.z});
  // Has to come before RefreshGoodList, because her valuation looks the goods up in his hand, and
  // the refresh replaces them.
  Account(*row);
  RefreshGoodList(id);
  Start(AwaitLanding());
}

Vec3 TradeRole::PickLandingPoint() {
  if (randomList.empty()) {
    // i / 2 is the column and i % 2 the row: 3 gives column 1 and row 1, a corner at x -0.433 and
    // z 0.
    for (int i = 0; i < 6; ++i) randomList.push_back(kFirstCell + kCellSize * Vec3(i / 2, 0, i % 2));
  }
  const Vec3 cell = Random::Pick(randomList);
  // A used cell is not drawn again until the six are gone, so goods spread over the table.
  std::erase(randomList, cell);
  return throwCenter + cell + Vec3{Random::Range(0.f, kCellSize.x), 0, Random::Range(0.f, kCellSize.z)};
}

Routine TradeRole::AwaitLanding() {
  for (float flown = 0; !landed_ && flown < kLongestFlight; flown += Clock::Delta()) co_await NextFrame();
  Common::PlayUIImpactFeedback(Common::kHapticTap);
  // Later knocks from other goods must not run this throw's callback, which would take them for
  // the landing of a newer throw.
  if (throwThing) throwThing->GetObject().Require<CollisionCheck>().Destroy();
  Handover();
}

Routine TradeRole::ShowClickHandle() {
  // Maps add, agree and reject to 0, 1 and 2, relying on their order in Operate. Handle sends
  // neither none nor place here, which would give a negative index.
  const int colorIndex = static_cast<int>(operate) - static_cast<int>(Operate::add);
  const Gesture& gesture = kGestures[colorIndex];
  // Entry 1 is where the hand rests and entry 2 where it presses; at() throws if the prefab has
  // fewer.
  const std::vector<Object*> points = GetObject().Child(gesture.points).Descendants();
  const Vec3 rest = points.at(1)->Position();
  const Vec3 reach = points.at(2)->Position();
  // The hand may still be on its way back from the last button.
  Tweens::KillAll(hand);
  handAni->SetLocalScale({operate == Operate::reject ? -1 : 1, 1, 1});
  hand->SetPosition(rest);
  hand->LookAt(reach);
  co_await Motion::Move(*hand, reach, Define::handMoveInTime);

  handAni->GetInChildren<Animator>()->Play("start");
  // Not awaited, so the hand draws back while the move is being completed.
  Motion::Move(*hand, rest, Define::handMoveOutTime).SetDelay(Define::handAnimatorTime);
  if (!isSelf) Broadcast(Msg::TALK_By_TalkTemplete, gesture.talkKey, TradeView::talkPos);
  After(0.1f, [this, colorIndex] { ShowBtnEff(*std::array{addBtn, agreeBtn, rejectBtn}[colorIndex], colorIndex); });
  // The presses start at 0.1 s and take 0.6 s, so the turn passes on before the button has come to
  // rest.
  co_await Seconds(0.5f);
  Handover();
}

void TradeRole::ShowBtnEff(Object& button, int colorIndex) {
  btnDownCnt = 0;
  Start(BtnDown(button, colorIndex));
}

Routine TradeRole::BtnDown(nayvo::Handle<Object> button, int colorIndex) {
  // Each press takes 0.1 s down and 0.1 s up.
  for (; btnDownCnt < kPresses; ++btnDownCnt) {
    ResourceManager::PlayEffect(kGestures[colorIndex].effect, button->Position(), Vec3(3), kPressTime, true);
    co_await Motion::MoveLocal(*button, Motion::Axis::Y, kButtonDown, kPressTime);
    co_await Motion::MoveLocal(*button, Motion::Axis::Y, kButtonUp, kPressTime);
  }
}

}  // namespace nayvo
