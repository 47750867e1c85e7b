/*
 * Builds a wall in two parts from the same pair of floor points: the papered face, with its
 * shading stored in the points, and the trim and body behind it. Both expect the ends from left to
 * right as seen from inside, since the normal and the turn follow from that direction.
 */
#include "bake/home/room_plan.h"

#include "bake/home/joinery.h"

namespace nayvo::bake {

const Picture& BareSurface() {
  static const Picture bare(4, 4, kCream);
  return bare;
}

Shape WallFace(Vec3 from, Vec3 to) {
  constexpr float kRollWidth = kRoomHeight / 2;
  const float length = glm::distance(from, to);
  // The cuts crowd towards the edges, where the shading changes.
  const auto eased = [](float t) { return Ramp(0, 1, t); };
  Shape face =
      Sheet(10, 8, [&](float u, float v) { return Lerp(from, to, eased(u)) + kUp * kRoomHeight * (1 - eased(v)); });
  face.Each([&](Point& point) {
    // Distance is measured on the floor, so `from` must have y = 0.
    const float along = glm::distance(Vec3(point.position.x, 0, point.position.z), from);
    point.normal = glm::cross(kUp, (to - from) / length);
    // The paper repeats every 1.55 m along the wall but spans its height just once, kept slightly
    // off the picture's top and bottom edges.
    point.uv = {along / kRollWidth, .002f + .996f * (1 - point.position.y / kRoomHeight)};
    point.openness = 1 - .3f * Ramp(.8f, 0, std::min(along, length - along)) - .25f * Ramp(.7f, 0, point.position.y);
  });
  Finish paper = kWallPaint;
  paper.occluded = false;
  paper.receive = .6f;
  return face.Wrap(BareSurface()).With(paper);
}

Prop WallWork(Vec3 from, Vec3 to) {
  const float length = glm::distance(from, to);
  // The body must stay the last shape, because NearWalls removes it with pop_back.
  Prop flat;
  flat += Block({length, .13f, .05f}).At({0, .065f, 0});
  flat += Block({length, .07f, .09f}).At({0, kRoomHeight - .035f, 0});
  // The body has no inner side: the paper would only hide it.
  flat += Block({length, kRoomHeight + .25f, kWallThickness})
              .Trim([](Vec3 centre) { return centre.z < -kWallThickness * .49f; })
              .At({0, kRoomHeight / 2 - .125f, kWallThickness / 2});
  flat.EachShape([](Shape& shape) { shape.Paint(kCream).With(kWallPaint).finish.occluded = false; });
  Prop work;
  // A wall running from z = 1.7 to -5.7 at one x gives atan2(7.4, 0), a turn of 90 degrees.
  work.Put(flat, (from + to) / 2.f, {0, glm::degrees(std::atan2(from.z - to.z, to.x - from.x)), 0});
  return work;
}

}  // namespace nayvo::bake
