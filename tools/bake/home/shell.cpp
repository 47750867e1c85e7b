/*
 * Builds the parts of the room's shell that are saved as separate models: the floor, the two near
 * walls with what hangs on them, and the roof. Positions are those of the room itself, taken from
 * the shared room plan. Shapes must be added in a fixed order, because the flooring and the
 * wallpaper are found by the place of their material.
 */
#include "bake/home/hangings.h"
#include "bake/home/paintings.h"
#include "bake/home/room_plan.h"

namespace nayvo::bake {
namespace {

const Vec2 kSize(kRoomRight - kRoomLeft, kRoomBack - kRoomFront);
const Vec3 kMiddle((kRoomLeft + kRoomRight) / 2, 0, (kRoomFront + kRoomBack) / 2);

/// The first material is the flooring.
Prop Floor() {
  constexpr float kTileSide = 1.9f;
  constexpr float kThickness = .25f;
  Prop floor;
  floor += Panel(kSize, .6f)
               .Turn({90, 0, 0})
               .At(kMiddle)
               .Project(BareSurface(), Vec3(0), kRight * kTileSide, kForward * kTileSide)
               .Each([](Point& point) {
                 // Only the left and back walls darken the floor, from .65 at their foot to 1 at
                 // .7 m away. The positions are already those of the room, since At came earlier.
                 point.openness =
                     1 - .35f * Ramp(.7f, 0, std::min(point.position.x - kRoomLeft, kRoomBack - point.position.z));
               })
               .With({.rim = 0, .castsShadow = false});
  // The trim drops the top of the slab while it is still centred on the origin, where that face
  // lies at .125, above the limit of .1225. Lowering it by half its thickness then puts it right
  // under the flooring.
  floor += Block({kSize.x, kThickness, kSize.y})
               .Trim([](Vec3 centre) { return centre.y > kThickness * .49f; })
               .At(kMiddle - kUp * kThickness / 2.f)
               .Paint(kCream)
               .With(kWallPaint);
  return floor;
}

/// The two walls that the pulled-back view takes away. The second material is the wallpaper.
Prop NearWalls() {
  const Vec3 corners[] = {{kRoomRight, 0, kRoomBack}, {kRoomRight, 0, kRoomFront}, {kRoomLeft, 0, kRoomFront}};
  Prop walls;
  for (int i = 0; i < 2; ++i) {
    // Only the trim: without a body, a camera on its way in sees straight through from outside.
    Prop work = WallWork(corners[i], corners[i + 1]);
    work.shapes.pop_back();
    walls.Put(work);
  }
  // A second loop, so that the cream trim of both walls comes first and the paper stays the second
  // material.
  for (int i = 0; i < 2; ++i) {
    Shape face = WallFace(corners[i], corners[i + 1]);
    // They face away from the sun.
    face.finish.glow = .8f;
    walls += face;
  }
  const auto hang = [&](const char* name, Prop thing, Vec3 at, float yaw = 90) {
    // Raises the glow to .6 but leaves brighter parts, such as lights, as they are.
    thing.EachShape([](Shape& shape) { shape.finish.glow = std::max(shape.finish.glow, .6f); });
    walls.Child(name, at, {0, yaw, 0}).Put(thing);
  };
  hang("window", PlainWindow(MeadowView(), kRose), {kRoomRight, 1.8f, -2.1f});
  hang("shelf", WallShelf(3), {kRoomRight, 1.65f, -.4f});
  hang("print", Print({.42f, .56f}, kCoral, SunsetView()), {kRoomRight, 1.8f, .85f});
  hang("bunting", Bunting(2.5f), {kRoomRight, 2.8f, .3f});
  hang("pictures", PictureCluster(), {kRoomRight, 1.8f, -4.4f});
  hang("shelf by the sofa", WallShelf(4), {-2.2f, 1.6f, kRoomFront}, 180);
  return walls;
}

const Recipe kShell("Rooms/shell", [](Output& out) {
  SaveModel(out, "Rooms/Floor", Floor());
  SaveModel(out, "Rooms/NearWalls", NearWalls());
  Prop roof;
  // Turned the opposite way to the floor, so that it faces down into the room.
  roof += Panel(kSize).Turn({-90, 0, 0}).At(kMiddle + kUp * kRoomHeight).Paint(kCream).With(kGlowing);
  SaveModel(out, "Rooms/Roof", roof);
});

}  // namespace
}  // namespace nayvo::bake
