#pragma once

#include <list>
#include <string>

#include "bake/kit/shape.h"

namespace nayvo::bake {

/// A named deformation that the game can blend in, as a function of position.
struct Morph {
  std::string name;
  std::function<Vec3(Vec3)> warp;
};

/// A model, or one node of it: shapes, and named children that the game can find and move.
/// A node's shapes become one renderer, with a material for each picture and `Finish::slot`, in order of first use.
struct Prop {
  explicit Prop(std::string name = "Model") : name(std::move(name)) {}

  Prop& operator+=(Shape shape);
  /// Adds the shape and its mirror image across x = 0.
  Prop& AddPair(const Shape& shape);
  /// Adds all the shapes of another prop, its children's included, scaled, turned and moved to `at`.
  Prop& Put(const Prop& other, Vec3 at = Vec3(0), Vec3 degrees = Vec3(0), float size = 1);

  /// Adds a child node at `at`, and returns it. The reference stays good.
  Prop& Child(std::string childName, Vec3 at = Vec3(0), Vec3 degrees = Vec3(0));
  Prop& Child(Prop child);

  /// Edits every shape of this node and of those below it.
  Prop& EachShape(const std::function<void(Shape&)>& edit);
  /// Makes the whole prop larger without putting a scale on any node.
  Prop& Resize(float factor);

  /// Every shape of this node and of those below it, in this node's space.
  std::vector<Shape> Flattened() const;
  /// The shape, which is in this node's space, as the parent sees it.
  Shape ToParent(Shape shape) const;

  std::string name;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  bool active = true;
  std::vector<Shape> shapes;
  std::vector<Morph> morphs;
  /// For a skinned node: the names of the nodes that `Influence::bone` counts through.
  std::vector<std::string> bones;
  std::list<Prop> children;
};

}  // namespace nayvo::bake
