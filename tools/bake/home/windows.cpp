/*
 * Models four windows and saves each twice: alone as an icon, and set into both far walls as the
 * piece itself. A builder starts from a casement holding a painted view, then layers bars,
 * curtains and ornaments in front of it, further and further towards negative z. Arched windows
 * are put together around their own centre and then raised as a whole. Last, the finished window
 * is placed in each wall, measured from the corner of the room.
 */
#include "bake/home/paintings.h"
#include "bake/home/piece.h"
#include "bake/home/room_plan.h"

namespace nayvo::bake {
namespace {

constexpr Finish kWoodwork{.gloss = .1f, .glow = .4f, .castsShadow = false, .occluded = false};

/// The view in its frame, with a sill. Windows are centred on the origin, on a wall at z = 0.
Prop Casement(const Outline& outline, Vec2 size, const Picture& view, Tint frame) {
  Prop window;
  // Dividing by the size makes the frame .15 larger in each direction whatever the shape: a width
  // of 1.05 grows to 1.2 and a height of 1.2 to 1.35. One common factor would make the border
  // thicker along the longer side.
  window += Extrude(outline, .06f, .02f).Scale({1.f + .15f / size, 1}).At({0, 0, -.02f}).Paint(frame).With(kWoodwork);
  window += Pane(outline, size, view, 1).At({0, 0, -.05f});
  window += Box({size.x + .26f, .06f, .17f}, .02f).At({0, -size.y / 2 - .05f, -.08f}).Paint(kWhite).With(kWoodwork);
  return window;
}

void AddBar(Prop& window, Vec2 at, Vec2 size, Tint frame, float degrees = 0) {
  // The bar is turned about its own middle before it is moved, so `at` is its centre at any angle.
  window += Block({size, .03f}).Turn({0, 0, degrees}).At({at, -.06f}).Paint(frame).With(kWoodwork);
}

void AddCurtains(Prop& window, Vec2 corner, float drop, Tint cloth, Tint rail, Tint tie) {
  // The loop keeps the temporary curtain's shapes alive until it ends. They are const here, so
  // each is copied before it is moved to the corner.
  for (const Shape& part : Curtain(.38f, drop, cloth, tie).shapes) window.AddPair(part.Copy().At({corner, -.19f}));
  window += Rod({{-corner.x - .05f, corner.y, -.19f}, {corner.x + .05f, corner.y, -.19f}}, .018f, 6)
                .Paint(rail)
                .With(kWoodwork);
  window.AddPair(Ball(.042f, 8).At({corner.x + .08f, corner.y, -.19f}).Paint(rail).With(kWoodwork));
}

/// A row of round tabs that hangs from `top`.
void AddScallops(Prop& window, float width, float top, Vec2 tab, Tint first, Tint second) {
  // Rounded because a quotient such as 1.44 / .16 may come out just under 9, and truncation would
  // lose a tab. The row is `count` tabs wide, so it fills `width` exactly only when that is a
  // multiple of the tab.
  const int count = static_cast<int>(std::lround(width / tab.x));
  for (int i = 0; i < count; ++i) {
    // Centres the row on x = 0: nine tabs of .16 start at -.64. The float division keeps the half
    // for odd counts.
    const Vec3 at((i + .5f - count / 2.f) * tab.x, top - tab.y / 2, -.24f);
    window +=
        Extrude(ArchOutline(tab), .02f, .004f).Turn({0, 0, 180}).At(at).Paint(i % 2 ? second : first).With(kWoodwork);
  }
}

Prop SashWindow() {
  const Vec2 size(1.05f, 1.2f);
  Prop window = Casement(RoundedOutline(size, .01f), size, TownView(), kWhite);
  AddBar(window, {0, 0}, {.03f, size.y}, kWhite);
  AddBar(window, {0, .12f}, {size.x, .03f}, kWhite);
  AddCurtains(window, {.78f, .78f}, 1.55f, 0xffcb5e, kWood, kWhite);
  return window;
}

Prop ShutteredWindow() {
  const Vec2 size(1.15f, 1.2f);
  Prop window = Casement(RoundedOutline(size, .01f), size, MeadowView(), kWhite);
  for (float x : {-.2f, .2f}) AddBar(window, {x, 0}, {.03f, size.y}, kWhite);
  window.AddPair(Box({.26f, 1.3f, .04f}).At({.79f, 0, -.02f}).Paint(kDenim.Lighter(.2f)).With(kWoodwork));
  // Slats rise from -.55 to .36, which leaves room for the heart at .52.
  for (int i = 0; i < 8; ++i)
    window.AddPair(Panel({.19f, .03f}).At({.79f, .13f * i - .55f, -.042f}).Paint(kDenim).With(kWoodwork));
  window.AddPair(Extrude(HeartOutline(.11f), .01f, .002f).At({.79f, .52f, -.042f}).Paint(kCream).With(kWoodwork));
  window += Box({1.48f, .06f, .27f}, .02f).At({0, .79f, -.125f}).Paint(kWhite).With(kWoodwork);
  AddScallops(window, 1.44f, .77f, {.16f, .3f}, kCoral, kCream);
  window += Box({1, .12f, .14f}).At({0, -.57f, -.14f}).Paint(kWood).With(kWoodwork);
  for (int i = 0; i < 7; ++i) {
    // Seven bushes from -.42 to .42, close enough to overlap into a hedge. Each blossom sits just
    // in front of its bush, and every other one is .03 higher.
    const Vec3 at(.14f * (i - 3), -.47f, -.14f);
    window += Ball({.09f, .075f, .06f}, 6).At(at).Paint(i % 2 ? kLeaf : Tint(0x6ccb72)).With(kWoodwork);
    window.Put(Blossom(.055f, i % 2 ? kWhite : kRose), at + Vec3(0, .03f + .03f * (i % 2), -.065f));
  }
  return window;
}

Prop ArchedCasement(Vec2 size, const Picture& view, Tint frame) {
  Prop window = Casement(ArchOutline(size), size, view, frame);
  const float radius = size.x / 2;
  // The centre of the arch's half circle. For a window of 1.1 by 1.45 it is .725 - .55 = .175
  // above the middle.
  const Vec2 hub(0, size.y / 2 - radius);
  AddBar(window, hub, {size.x, .035f}, frame);
  AddBar(window, {0, 0}, {.03f, size.y}, frame);
  // Two spokes at 45 degrees. A step of .354 along both axes is half the radius along the
  // diagonal, so a bar as long as the radius starts at the hub and ends at the arch.
  for (float side : {-1.f, 1.f})
    AddBar(window, hub + Vec2(side, 1) * radius * .354f, {.025f, radius}, frame, -45 * side);
  return window;
}

Prop ArchedWindow() {
  Prop window;
  window.Put(ArchedCasement({1.1f, 1.45f}, SeaView(), kWhite), {0, .1f, 0});
  AddCurtains(window, {.86f, .98f}, 2.1f, kRose, kWhite, kTeal);
  // The pot stands on the sill, whose top is at -.725 - .05 + .03 + .1 = -.645, the last term
  // being the lift of the casement.
  window.Put(SmallPlant(kCoral), {.32f, -.645f, -.11f}, Vec3(0), .8f);
  return window;
}

Prop DreamWindow() {
  Prop window;
  window.Put(ArchedCasement({1.25f, 1.52f}, SunsetView(), kGold.Lighter(.2f)), {0, .1f, 0});
  window += Extrude(HeartOutline(.2f), .03f).At({0, .25f, -.085f}).Paint(0xff7fa8).With(kWoodwork);
  AddCurtains(window, {.92f, 1.04f}, 2.75f, kLilac, kGold, kGold);
  AddScallops(window, 1.84f, 1.06f, {.23f, .2f}, kLilac.Darker(.08f), kLilac.Lighter(.25f));
  for (float side : {-1.f, 1.f}) window.Put(FairyLights({0, .88f, -.27f}, {.9f * side, .88f, -.27f}, .2f, 6));
  // The height is the sill's top for this size. Comparing floats is exact here, as x takes its
  // value from the same literal.
  for (float x : {-.45f, -.32f, .42f}) window.Put(Candle(x == -.32f ? .04f : .1f), {x, -.68f, -.12f});
  return window;
}

/// The piece is the two far walls with a window in each, around their corner. Its first material is the wallpaper.
void SaveWindow(Output& out, const std::string& name, const Prop& window) {
  SavePieceIcon(out, name, window, {.yaw = -12, .pitch = 5});
  // Subtracted from every position in the room, so the corner becomes the origin of the piece.
  const Vec3 corner(kRoomLeft, 0, kRoomBack);
  const Vec3 leftEnd = Vec3(kRoomLeft, 0, kRoomFront) - corner;
  const Vec3 rightEnd = Vec3(kRoomRight, 0, kRoomBack) - corner;
  Prop walls;
  // The faces go in before any other shape, which is what makes the wallpaper the first material.
  // Along both walls the ends are given in one direction: from the front to the corner, then on to
  // the right.
  walls += WallFace(Vec3(0), rightEnd);
  walls += WallFace(leftEnd, Vec3(0));
  walls.Put(WallWork(Vec3(0), rightEnd)).Put(WallWork(leftEnd, Vec3(0)));
  // Fills the square that two walls of this thickness leave open behind the corner.
  walls += Block({kWallThickness, kRoomHeight, kWallThickness})
               .At(Vec3(-kWallThickness, kRoomHeight, kWallThickness) / 2.f)
               .Paint(kCream)
               .With(kWoodwork);
  // Each window gets a named node of its own at a height of 1.8. It is built for a wall facing -z,
  // so only the one on the left needs a turn.
  walls.Child("back window", Vec3(1.05f, 1.8f, kRoomBack) - corner).Put(window);
  walls.Child("left window", Vec3(kRoomLeft, 1.8f, -.95f) - corner, kAgainstLeftWall).Put(window);
  SaveModel(out, "Entities/Furniture/" + name, walls);
}

const Recipe kWindows("Entities/Furniture/windows", [](Output& out) {
  SaveWindow(out, "5_window_1", SashWindow());
  SaveWindow(out, "5_window_2", ShutteredWindow());
  SaveWindow(out, "5_window_3", ArchedWindow());
  SaveWindow(out, "5_window_4", DreamWindow());
});

}  // namespace
}  // namespace nayvo::bake
