/*
 * Casts rays at colliders built from JSON or from a small mesh and checks what is hit, where, and
 * at what distance. Most rays run along +z, so the expected figures are the z of a shape's front.
 * Colliders belong to one shared world, which is why the tests look objects up by name and destroy
 * them when they would be in the way.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using test::Make;

// The direction is deliberately not of unit length; distances must still come out in world units.
const Ray kAhead{{0, 0, -100}, {0, 0, 3}};

std::string NameHit(const Ray& ray, float distance = Physics::kAnyDistance, uint32_t mask = Physics::kDefaultLayers) {
  const auto hit = Physics::Raycast(ray, distance, mask);
  return hit ? hit->object->name : "nothing";
}

/// Two metres square, facing -z, with the top left of its texture at the top left.
std::shared_ptr<Mesh> Square() {
  auto mesh = std::make_shared<Mesh>();
  for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // Texture v runs downwards while y runs up: (0, 0) lands at (-1, 1) and (1, 1) at (1, -1).
    mesh->vertices.push_back({.position = {2 * uv.x - 1, 1 - 2 * uv.y, 0}, .uv = uv});
  }
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

TEST(Raycast, FindsTheSurfaceOfEveryShapeUnderItsObjectsPose) {
  // In turn: x is 2 * 2 = 4 long and turned onto z, so the front is at -2. The centre moves to 2
  // and half the depth is 1, giving 1. A sphere takes the largest scale, 0.02 * 3 = 0.06, so 5 -
  // 0.06 = 4.94. The capsule lies along z with half its height, 1.5, in front.
  const std::pair<const char*, float> cases[] = {
      {R"({"BoxCollider": {"size": [2, 1, 6]}, "rotation": [0, 90, 0], "scale": [2, 1, 1]})", -2},
      {R"({"BoxCollider": {"center": [0, 0, 1]}, "scale": [-1, 1, 2]})", 1},
      {R"({"SphereCollider": {"radius": 0.02}, "position": [0, 0, 5], "scale": [1, 3, 1]})", 4.94f},
      {R"({"CapsuleCollider": {"radius": 0.25, "height": 3}, "rotation": [90, 0, 0]})", -1.5f},
  };
  for (const auto& [json, z] : cases) {
    SCOPED_TRACE(json);
    Object& object = Make(json);
    const auto hit = Physics::Raycast(kAhead);
    ASSERT_TRUE(hit);
    EXPECT_CLOSE(hit->point, Vec3(0, 0, z), 0.005f);
    EXPECT_CLOSE(hit->normal, -kForward, 0.05f);
    EXPECT_NEAR(hit->distance, 100 + z, 0.005f);
    object.DestroyNow();
  }
}

TEST(Raycast, ANearMissOfASmallBallIsAMiss) {
  Make(R"({"name": "bubble", "SphereCollider": {"radius": 0.05}})");
  EXPECT_EQ(NameHit({{0.03f, 0.03f, -10}, kForward}), "bubble");
  // Each offset alone is within the radius of 0.05, but together they are 0.064 from the centre;
  // the 0.03 pair above is 0.042.
  EXPECT_EQ(NameHit({{0.045f, 0.045f, -10}, kForward}), "nothing");
}

TEST(Raycast, ChoosesByDistanceLayerAndRunningState) {
  Object& far = Make(R"({"name": "far", "layer": 9, "position": [0, 0, 4], "BoxCollider": {"isTrigger": true}})");
  Object& near = Make(R"({"name": "near", "layer": 8, "BoxCollider": {}})");
  Make(R"({"name": "ignored", "layer": 2, "position": [0, 0, -4], "BoxCollider": {}})");
  EXPECT_EQ(NameHit(kAhead), "near");
  // The near box begins at z = -0.5, which is 99.5 from the origin and so just out of reach.
  EXPECT_EQ(NameHit(kAhead, 99), "nothing");
  // 512 is 1 << 9, the mask of the far object's layer alone. The default mask passes over layer 2,
  // though that box stands in front.
  EXPECT_EQ(NameHit(kAhead, 1000, 512), "far");
  EXPECT_EQ(NameHit({{0.1f, 0.2f, -0.3f}, kForward}), "far") << "it starts inside the near box";
  EXPECT_EQ(NameHit({kAhead.origin, Vec3(0)}), "nothing");
  EXPECT_EQ(Physics::RaycastAll(kAhead, 1000, Physics::kAllLayers).size(), 3u);

  near.Require<Collider>().SetEnabled(false);
  EXPECT_EQ(NameHit(kAhead), "far");
  far.SetPosition({2, 0, 4});
  EXPECT_EQ(NameHit(kAhead), "nothing");
  // At x = 2 a width of 1 misses the ray; a width of 5 reaches from -0.5 to 4.5. The field is set
  // directly, so the next ray has to notice the change.
  far.Require<BoxCollider>().size.x = 5;
  EXPECT_EQ(NameHit(kAhead), "far");
}

TEST(Raycast, AMeshTellsTheTextureCoordinate) {
  Object& canvas = Make(R"({"position": [0, 0, 3], "scale": [2, 1, 1]})");
  canvas.Add<MeshCollider>().SetMesh(Square());
  // The scale makes the canvas reach from x = -2 to 2. The point (1, 0.5) is (0.5, 0.5) on the
  // mesh, so u = (0.5 + 1) / 2 = 0.75 and v = (1 - 0.5) / 2 = 0.25.
  const std::pair<Vec2, Vec2> cases[] = {{{1, 0.5f}, {0.75f, 0.25f}}, {{-1.6f, -0.2f}, {0.1f, 0.6f}}};
  for (const auto& [point, uv] : cases) {
    const auto hit = Physics::Raycast({{point, -5}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_CLOSE(hit->textureCoord, uv, 0.001f);
    EXPECT_NEAR(hit->distance, 8, 0.001f);
  }
  EXPECT_FALSE(Physics::Raycast({{2.02f, 0, -5}, kForward}));
  canvas.SetLocalScale(Vec3(0));
  EXPECT_FALSE(Physics::Raycast({{1, 0.5f, -5}, kForward}));
}

TEST(Raycast, TemplatesTakeTheirShapesFromTheMeshes) {
  Object& frame = Make(R"({"name": "frame", "active": false, "BoxCollider": {"fit": true}, "children": [
      {"name": "picture", "position": [0, 2, 0], "scale": 0.5, "MeshCollider": {}, "MeshRenderer": {}},
      {"name": "back", "position": [0, 2, 1], "MeshRenderer": {}}]})");
  // The meshes are set while the frame is inactive, so they are in place when activation fits the
  // box to them.
  for (MeshRenderer* renderer : frame.GetAllInChildren<MeshRenderer>()) renderer->SetMesh(Square());
  frame.SetActive(true);
  // The back spans x from -1 to 1 and y from 1 to 3 at z = 1, and the smaller picture lies at z =
  // 0; together they give this box.
  EXPECT_CLOSE(frame.Require<BoxCollider>().center, Vec3(0, 2, 0.5f), 0.001f);
  EXPECT_CLOSE(frame.Require<BoxCollider>().size, Vec3(2, 2, 1), 0.001f);
  // The picture is half size and ends at x = 0.5, so the first ray meets the box and the picture,
  // the second only the box.
  EXPECT_EQ(Physics::RaycastAll({{0.4f, 2, -5}, kForward}).size(), 2u);
  EXPECT_EQ(Physics::RaycastAll({{0.6f, 2, -5}, kForward}).size(), 1u);
}

}  // namespace
}  // namespace nayvo
