#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

class btCompoundShape;
class btDynamicsWorld;
class btRigidBody;

namespace nayvo {

/// The stand-in, inside Bullet's world, for a flying RigidBody with its colliders or for one collider that is not
/// pushed.
class SimulatedBody {
 public:
  struct Parts {
    /// Null for a collider that is not pushed.
    RigidBody* body = nullptr;
    std::vector<Collider*> colliders;
  };

  SimulatedBody(btDynamicsWorld& world, const Parts& parts);
  ~SimulatedBody();

  /// Whether it was made from these very parts, at their present size.
  bool Matches(const Parts& parts) const;
  /// The collider behind a part of its shape, as a contact numbers them.
  const Handle<Collider>& ColliderAt(int part) const;

  /// Takes over a pose or a velocity that the game has set. True when there was one.
  bool FollowScene();
  void Wake();
  bool IsAwake() const;
  /// Notes where a step has taken it.
  void EndStep();
  /// Poses its object part of the way through the last step.
  void Pose(float progress);

 private:
  /// Where the centre of mass is by the scene's account.
  Transform ScenePose() const;
  void MakeCompound();
  bool WasMovedByGame() const;

  btDynamicsWorld& world_;
  Handle<RigidBody> body_;
  Handle<Object> object_;
  std::vector<Handle<Collider>> colliders_;
  std::vector<std::shared_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> simulated_;
  /// From the object to the centre of mass, along the object's axes.
  Vec3 toCenter_{0};
  /// The centre of mass before and after the last step.
  Transform from_, to_;
  // What the scene held when it was last read or written here.
  Mat4 knownMatrix_{1};
  Vec3 knownVelocity_{0};
  bool settled_ = true;
};

}  // namespace nayvo
