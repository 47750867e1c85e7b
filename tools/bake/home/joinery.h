#pragma once

#include "bake/kit/kit.h"

namespace nayvo::bake {

// The parts that furniture is built from. Things that stand have their origin on the floor, and fronts face -z.

inline constexpr Finish kBrass{.gloss = .55f, .glow = .2f};
inline constexpr Finish kLampLight{.gloss = 0, .glow = .85f, .occluded = false};

/// A sharp box of twelve triangles, for parts too thin or too many to round.
Shape Block(Vec3 size);

/// Four tapered legs under the corners of a rectangle `span` wide and deep, their feet `splay` further out.
Shape Legs(Vec2 span, float height, float radius = .028f, float splay = .03f);

/// A round slab whose top is at `height`.
Shape Disc(float radius, float height, float thickness = .045f);

/// A flat figure lying down, its top at `height` and its up towards +z.
Shape Slab(const Outline& outline, float height, float thickness);

/// A rectangle with a half-round top, centred on the origin.
Outline ArchOutline(Vec2 size);

/// A picture cut to an outline of about `size`, facing -z.
Shape Pane(const Outline& outline, Vec2 size, const Picture& picture, float glow);

/// A square scatter cushion standing on its edge, centred on the origin.
Shape Pillow(float width);

/// A round cushion with a button, lying on the floor.
Prop Pouf(float radius, float height, Tint cloth);

/// A cloth that hangs in folds from a round table top down to `hem`.
Shape TableCloth(float radius, float height, float hem);

/// A curtain that hangs from (0, 0) and reaches towards -x, gathered at a tie two thirds of the way down.
Prop Curtain(float width, float drop, Tint cloth, Tint tie);

/// The point at `t` (0 to 1) of a string that sags between two points.
Vec3 Sagging(Vec3 from, Vec3 to, float sag, float t);
Shape String(Vec3 from, Vec3 to, float sag);
Prop FairyLights(Vec3 from, Vec3 to, float sag, int bulbs);

/// One of a round of cheerful colours.
Tint Candy(int index);

}  // namespace nayvo::bake
