/*
 * Builds a tree of shapes and edits or gathers it by recursion. Edits run from a node down through
 * its children, while Flattened brings shapes back up, and ToParent applies one node's scale,
 * rotation and position at each level.
 */
#include "bake/kit/prop.h"

namespace nayvo::bake {

Prop& Prop::operator+=(Shape shape) {
  shapes.push_back(std::move(shape));
  return *this;
}

Prop& Prop::AddPair(const Shape& shape) {
  *this += shape;
  return *this += shape.Mirrored();
}

Prop& Prop::Put(const Prop& other, Vec3 at, Vec3 degrees, float size) {
  // Flattened returns copies, so `other` keeps its shapes unchanged. Scale and turn come before
  // the move, so both work about the prop's own origin.
  for (Shape& shape : other.Flattened()) *this += shape.Scale(size).Turn(degrees).At(at);
  return *this;
}

Prop& Prop::Child(std::string childName, Vec3 at, Vec3 degrees) {
  Prop& child = children.emplace_back(std::move(childName));
  child.position = at;
  child.rotation = FromEuler(degrees);
  return child;
}

Prop& Prop::Child(Prop child) { return children.emplace_back(std::move(child)); }

Prop& Prop::EachShape(const std::function<void(Shape&)>& edit) {
  for (Shape& shape : shapes) edit(shape);
  for (Prop& child : children) child.EachShape(edit);
  return *this;
}

Prop& Prop::Resize(float factor) {
  for (Shape& shape : shapes) shape.Scale(factor);
  for (Morph& morph : morphs) {
    // The old warp still works in the old size. With a factor of 2, a point now at 4 is looked up
    // at 2, and the answer is doubled.
    morph.warp = [factor, warp = morph.warp](Vec3 place) { return warp(place / factor) * factor; };
  }
  for (Prop& child : children) child.Resize(factor).position *= factor;
  return *this;
}

std::vector<Shape> Prop::Flattened() const {
  std::vector<Shape> all = shapes;
  for (const Prop& child : children) {
    for (Shape& shape : child.Flattened()) all.push_back(child.ToParent(std::move(shape)));
  }
  return all;
}

Shape Prop::ToParent(Shape shape) const {
  shape.Scale(scale).Rotate(rotation).At(position);
  return shape;
}

}  // namespace nayvo::bake
