#pragma once

#include "bake/garments/fabric.h"

/// Details for the trunk. Each takes the `ease` of the layer that it lies on, and places as (x, height) on the front.
namespace nayvo::bake {

/// A padded band all the way round: a waistband, a ribbed hem, a roll neck at 1.32.
void AddBand(Garment& garment, float height, float width, float ease, const Fabric& fabric);
void AddBelt(Garment& garment, float height, float ease, Tint strap, Tint buckle = kGold);

/// Lays a shape onto the front, bending it to the body. It is given around the origin, with +z pointing out.
/// Over a baggy top, give the ease by height.
void AddOnFront(Garment& garment, Shape shape, Vec2 place, const Profile& ease);
/// The same on the back, for wings, a tail or a pack. The shape stays rigid, and reaches out along -z.
void AddOnBack(Garment& garment, Shape shape, float height, float ease);
/// A padded patch on the front: a pocket, a bib, a badge. The outline must be convex, or nearly so.
void AddPatch(Garment& garment, const Outline& outline, Vec2 place, const Profile& ease, Tint tint);
/// A picture with a clear ground, printed around the trunk over `degrees` of it.
void AddPrint(Garment& garment, const Picture& print, float bottom, float top, float degrees, float ease);
void AddButtons(Garment& garment, const std::vector<Vec2>& places, float ease, Tint tint, float radius = .008f);
/// A cord or a line of stitching through `places`, and its mirror image.
void AddCords(Garment& garment, const std::vector<Vec2>& places, float ease, float radius, Tint tint);

/// Straps over both shoulders, from `front` (a height) to the small of the back.
void AddBraces(Garment& garment, float x, float front, float ease, Tint tint);

enum class Collar { Round, Pointed };
/// `gap` is the angle from the front at which each half starts: about 30 for an open jacket.
void AddCollar(Garment& garment, Collar collar, float ease, Tint tint, float gap = 2);

/// A ribbon bow that faces +z, for `AddOnFront` or `AddToHead`.
Shape Bow(float width, Tint tint);

}  // namespace nayvo::bake
