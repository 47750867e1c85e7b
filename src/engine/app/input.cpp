/*
 * Gathers pointer, wheel, key and text input as it is fed and hands it out frame by frame. Pointer
 * changes wait in a queue, since their order matters, while the rest adds up in one batch. Step
 * moves both into the state that the getters read, which then holds still until the next Step.
 */
#include "engine/app/input.h"

#include <deque>
#include <optional>
#include <utility>

namespace nayvo {
namespace {

struct PointerChange {
  Vec2 point;
  std::optional<bool> down;
};

/// What lasts for one frame only.
struct Moment {
  float wheel = 0;
  unsigned keys = 0;
  unsigned releasedKeys = 0;
  std::string typed;
};

struct Pointer {
  Vec2 position{0};
  bool down = false;
};

std::deque<PointerChange> changes;
Pointer now, before;
// The Feed functions write to the first, the getters read the second.
Moment fed, shown;

unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

}  // namespace

Vec2 Input::Position() { return now.position; }
// A press may land far from the last known point, as with a finger, and that jump is not a drag.
Vec2 Input::Delta() { return WentDown() ? Vec2(0) : now.position - before.position; }
bool Input::IsDown() { return now.down; }
bool Input::WentDown() { return now.down && !before.down; }
bool Input::WentUp() { return !now.down && before.down; }
float Input::Wheel() { return shown.wheel; }
bool Input::WasPressed(Key key) { return shown.keys & Bit(key); }
bool Input::WasReleased(Key key) { return shown.releasedKeys & Bit(key); }
const std::string& Input::Typed() { return shown.typed; }

void Input::FeedMove(Vec2 point) { changes.push_back({point, std::nullopt}); }
void Input::FeedPress(Vec2 point) { changes.push_back({point, true}); }
void Input::FeedRelease(Vec2 point) { changes.push_back({point, false}); }
void Input::FeedWheel(float notches) { fed.wheel += notches; }
void Input::FeedKey(Key key) { fed.keys |= Bit(key); }
void Input::FeedKeyRelease(Key key) { fed.releasedKeys |= Bit(key); }
void Input::FeedText(const std::string& text) { fed.typed += text; }

void Input::Step() {
  before = now;
  // Leaves an empty batch behind, so a key or a wheel notch shows for a single frame.
  shown = std::exchange(fed, {});
  // Stops once the button has changed. A press and a release fed together thus show in two frames,
  // and moves before a press are taken in the same frame as the press.
  while (!changes.empty() && now.down == before.down) {
    const PointerChange change = changes.front();
    // A drag gets a frame of its own before the release that ends it.
    if (change.down == false && now.down && now.position != before.position) break;
    // A plain move has no button state of its own and keeps the present one.
    now = {change.point, change.down.value_or(now.down)};
    changes.pop_front();
  }
}

}  // namespace nayvo
