#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace nayvo {

/// A field of view: a flat fan around local +z, in world units. It stops at what it sees, and reports it.
class Circle : public Component {
 public:
  /// Called once for each ray that hits.
  using Observer = std::function<void(Collider&)>;

  float radius = 6;
  float innerRadius = 3;
  float angleDegree = 360;
  int segments = 20;

  /// Makes one that starts between the eyes of a head bone.
  static Circle& Create(Object& head, Observer observer);

  /// The mesh follows within two frames.
  void Refresh(float viewRadius, float viewInnerRadius, float angel);
  /// A hidden cone sees nothing.
  void SetIsHide(bool isHide);

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Vec3 Clipped(Vec3 rimPoint) const;
  void Rebuild();

  Observer observer_;
  Handle<MeshRenderer> renderer_;
  bool paused_ = false;
  int frames_ = 0;
  /// The whole fan, in pairs of an outer and an inner point.
  std::vector<Vec3> outline_;
  /// The same as far as it reaches.
  Mesh shown_;
};

}  // namespace nayvo
