/*
 * Collects the shapes a figure wears, skinning each new one to that figure before storing it,
 * while the shapes of another garment are copied unchanged.
 */
#include "bake/rig/garment.h"

namespace nayvo::bake {

void Garment::Add(Shape shape, Region region) {
  if (shape.finish == kMatte) shape.finish = kCloth;
  shapes.push_back(Skinned(std::move(shape), figure, region));
}

void Garment::AddPair(const Shape& shape, Region region) {
  Add(shape, region);
  Add(shape.Mirrored(), region);
}

void Garment::Add(const Garment& other) { shapes.insert(shapes.end(), other.shapes.begin(), other.shapes.end()); }

}  // namespace nayvo::bake
