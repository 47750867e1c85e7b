/*
 * Checks how MsgHandle delivers messages: payload types, removal, and changes to the listener list
 * during a dispatch. The fixture's listeners append one letter each, so the string from Ping shows
 * who was called and in what order. The bus is a shared instance, and each listener is tied to a
 * Tracked owner.
 */
#include "framework/msg_handle.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/error.h"

namespace nayvo {
namespace {

constexpr auto kPing = Define::Msg::FINISH_ITEM;

struct Bubble : Tracked {
  void OnTalk(const std::string& id, Vec3 place, float seconds) {
    heard = fmt::format("{} {} {:.1f}", id, place.y, seconds);
  }
  std::string heard;
};

class MsgHandleTest : public testing::Test {
 protected:
  void Listen(const Tracked& owner, char name) {
    bus.Add(kPing, &owner, [this, name] { calls += name; });
  }

  std::string Ping() {
    calls.clear();
    bus.Dispatcher(kPing);
    return calls;
  }

  MsgHandle& bus = MsgHandle::Instance();
  Tracked a, b, c;
  std::string calls;
};

TEST_F(MsgHandleTest, PayloadsReachMethodsAndOnlyIntsAreConverted) {
  constexpr auto kTalk = Define::Msg::TALK_By_StringTemplete_WithTime;
  Bubble bubble;
  bus.Add(kTalk, &bubble, &Bubble::OnTalk);
  // The int 3 is accepted for the float parameter. A missing argument or an int in place of the
  // string throws instead.
  bus.Dispatcher(kTalk, "10065", Vec3(0, 2, 0), 3);
  EXPECT_EQ(bubble.heard, "10065 2 3.0");
  EXPECT_THROW(bus.Dispatcher(kTalk, "10065", Vec3(0)), Error);
  EXPECT_THROW(bus.Dispatcher(kTalk, 10065, Vec3(0), 1.f), Error);
}

TEST_F(MsgHandleTest, RemovalTakesTheOwnersLatestListener) {
  Listen(a, '1');
  Listen(b, '2');
  Listen(a, '3');
  // This owner has no listener, so nothing changes.
  bus.Remove(kPing, &c);
  EXPECT_EQ(Ping(), "123");
  // Of the two listeners of this owner the later one goes, so '3' disappears and '1' stays.
  bus.Remove(kPing, &a);
  EXPECT_EQ(Ping(), "12");
  bus.Dispose();
  EXPECT_EQ(Ping(), "");
}

TEST_F(MsgHandleTest, TheListIsWalkedLive) {
  // The list shrinks from [a, b] to [b] and grows to [b, c] while position 0 is being called. The
  // walk goes on at position 1, so b misses this turn and c gets one.
  bus.Add(kPing, &a, [this] {
    bus.Remove(kPing, &a);
    Listen(c, 'c');
  });
  Listen(b, 'b');
  EXPECT_EQ(Ping(), "c");
  EXPECT_EQ(Ping(), "bc");
}

TEST_F(MsgHandleTest, ADeadListenerIsSkippedAndCostsNobodyATurn) {
  auto early = std::make_unique<Tracked>();
  auto late = std::make_unique<Tracked>();
  Listen(*early, 'e');
  // Unlike a removal, a death leaves the positions alone: b keeps its turn, the dead 'l' is passed
  // over, and the new c is still reached.
  bus.Add(kPing, &a, [&] {
    early.reset();
    late.reset();
    Listen(c, 'c');
  });
  Listen(b, 'b');
  Listen(*late, 'l');
  EXPECT_EQ(Ping(), "ebc");
}

TEST_F(MsgHandleTest, AListenersErrorEndsTheDispatchAndReachesTheSender) {
  Listen(a, 'a');
  bus.Add(kPing, &b, [] { throw Error("no"); });
  Listen(c, 'c');
  EXPECT_THROW(Ping(), Error);
  // Ping threw before it could return, so the letters are read from the field.
  EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace nayvo
