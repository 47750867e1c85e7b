/*
 * Finds, places, measures and alters objects in the scene's tree. Bounds, layers and collider
 * merging share one walk that skips inactive objects, while the shader change reaches hidden ones
 * as well. Layer names are resolved in one place, but an unknown name is tolerated when building a
 * mask and refused when setting a layer.
 */
#include "util/helpers/engine_helper.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

constexpr int kLastLayer = 31;

/// -1 for an unknown name.
int LayerNamed(const std::string& name) {
  if (name == "Default") return 0;
  if (name == "Ignore Raycast") return 2;
  return name == "UI" ? Camera::kUiLayer : ParseInt(name).value_or(-1);
}

std::vector<Object*> ActiveAtOrBelow(Object& root) {
  // The list is complete before a caller starts to work on it, so components can be destroyed
  // during the walk.
  std::vector<Object*> objects = root.Descendants();
  std::erase_if(objects, [](const Object* object) { return !object->IsActiveInHierarchy(); });
  return objects;
}

void Append(Mesh& whole, const Mesh& part, const Mat4& matrix) {
  // Indices go first, because the shift is the vertex count before this part is added: with 4
  // vertices present, a triangle 0, 1, 2 becomes 4, 5, 6.
  for (const uint32_t index : part.indices) whole.indices.push_back(index + whole.vertices.size());
  for (Vertex vertex : part.vertices) {
    vertex.position = TransformPoint(matrix, vertex.position);
    whole.vertices.push_back(vertex);
  }
}

}  // namespace

Object* EngineHelper::FindGameObjectByName(const Object* parent, const std::string& name) {
  if (!parent) return nullptr;
  const auto found = std::ranges::find(parent->Children(), name, &Object::name);
  return found == parent->Children().end() ? nullptr : *found;
}

Object* EngineHelper::FindGameObjectByNameInAllChildren(const Object* parent, const std::string& name) {
  // The parent itself is not tested. After the direct children, each child's whole branch is
  // searched in turn, so a deep match under the first child wins over a shallower one under the
  // second.
  Object* found = FindGameObjectByName(parent, name);
  for (int i = 0; parent && !found && i < parent->ChildCount(); ++i)
    found = FindGameObjectByNameInAllChildren(&parent->Child(i), name);
  return found;
}

Object& EngineHelper::InstantiatePrefab(const std::string& prefabFullpath, Object* parent) {
  return Instantiate(prefabFullpath, parent);
}

Object& EngineHelper::InstantiatePrefab(const std::string& prefabFullpath, Vec3 pos, Quat rotation, Object* parent) {
  Object& made = Instantiate(prefabFullpath, parent);
  made.SetPosition(pos);
  made.SetRotation(rotation);
  return made;
}

Object& EngineHelper::AddChild(Object& parent, Object& child, bool layerFollowParent) {
  if (layerFollowParent) child.layer = parent.layer;
  child.SetParent(&parent);
  // Reset after the parent is set, so that the pose is relative to the new parent.
  child.SetLocal({});
  return child;
}

Bounds EngineHelper::CalcGamaObjectBoundsInWorld(Object& go) {
  Bounds bounds;
  for (const Object* object : ActiveAtOrBelow(go)) {
    auto* renderer = object->Get<MeshRenderer>();
    renderer && renderer->GetMesh() ? bounds.Add(renderer->WorldBounds()) : bounds.Add(object->Position());
  }
  // With no active object there is nothing to enclose, and the answer is a box of no size at the
  // world's origin.
  return bounds.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

uint32_t EngineHelper::CalcLayer(const std::vector<std::string>& layers) {
  uint32_t mask = 0;
  // The masking keeps the shift within 0 to 31: -1 for an unknown name becomes 31, and a layer of
  // 33 wraps round to 1.
  for (const std::string& name : layers) mask |= 1u << (LayerNamed(name) & kLastLayer);
  return mask;
}

void EngineHelper::SetAllRenderersLayer(Object& go, const std::string& layerName) {
  const int layer = LayerNamed(layerName);
  // Checked before the walk, so a wrong name leaves the objects as they were.
  if (layer < 0 || layer > kLastLayer) throw Error("there is no layer \"{}\"", layerName);
  for (Object* object : ActiveAtOrBelow(go)) {
    if (object->Get<Drawable>()) object->layer = layer;
  }
}

void EngineHelper::SetShader(Object& go, const std::string& shader) {
  for (MeshRenderer* renderer : go.GetAllInChildren<MeshRenderer>()) {
    // Further materials of the same renderer keep their shader.
    if (!renderer->materials.empty()) renderer->materials.front().shader = shader;
  }
}

MeshCollider& EngineHelper::CombineMeshCollidersToTarget(Object& target, bool destroyRigidbody) {
  // Takes points from the world into the target's space. With plain offsets, a part at x = 12
  // under a target at x = 10 lands at 2.
  const Mat4 toTarget = glm::inverse(target.WorldMatrix());
  auto combined = std::make_shared<Mesh>();
  for (const Object* object : ActiveAtOrBelow(target)) {
    auto* collider = object->Get<MeshCollider>();
    if (!collider) continue;
    if (collider->SharedMesh()) Append(*combined, *collider->SharedMesh(), toTarget * object->WorldMatrix());
    collider->Destroy();
    // Reached just for objects that had a mesh collider; a body on another object stays.
    if (auto* body = object->Get<RigidBody>(); body && destroyRigidbody) body->Destroy();
  }
  // Added after the walk, or it would be gathered and destroyed with the old ones. If none were
  // found, it gets an empty mesh.
  auto& whole = target.Add<MeshCollider>();
  whole.SetMesh(combined);
  return whole;
}

}  // namespace nayvo
