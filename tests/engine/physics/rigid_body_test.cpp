/*
 * Drops, throws and destroys bodies in a small scene, then compares where they come to rest and
 * what their contacts reported. Scenes are built from inline JSON, time is advanced in frames,
 * seconds or single physics steps, and ContactDiary components note hits and overlaps on either
 * side. Expected values come from free flight under gravity and from collider sizes, so changing a
 * size or an impulse means working them out again.
 */
#include "engine/physics/rigid_body.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/contact_diary.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Half the thickness is 0.02 and the centre lies at -0.02, so the top face is exactly at y = 0,
// the height the tests measure from.
constexpr char kTable[] = R"({"name": "table", "BoxCollider": {"size": [8, 0.04, 8], "center": [0, -0.02, 0]}})";
/// As with most models, its origin is at its foot and its collider on a child.
constexpr char kToy[] = R"({"name": "toy", "RigidBody": {},
                            "children": [{"name": "shape", "position": [0, 0.1, 0], "BoxCollider": {"size": 0.2}}]})";

// The toy is tilted about all three axes, so it cannot simply land flat. The scene owns it, and
// the reference lasts only as long as the object.
Object& Throw(Vec3 from, Vec3 impulse) {
  Object& toy = Make(kToy);
  toy.SetPosition(from);
  toy.SetLocalEuler({30, 30, 30});
  toy.Require<RigidBody>().AddImpulse(impulse);
  return toy;
}

TEST(RigidBody, AThrownToyFliesSmoothlyLandsAndComesToRest) {
  const auto& table = Make(kTable).Add<ContactDiary>();
  Object& toy = Throw({0, 1, -2}, {0, 3, 2});
  const auto& diary = toy.Add<ContactDiary>();
  RunFrames(3);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = toy.Position().z;
    RunFrames();
    // Gravity acts along y alone, so z must advance by the same 2 * kFrameTime in each frame,
    // without jerks between physics steps.
    EXPECT_NEAR(toy.Position().z - before, 2 * kFrameTime, 0.001f);
  }

  ASSERT_TRUE(RunUntil([&] { return !diary.entries.empty(); }, 1));
  EXPECT_EQ(diary.entries[0], "hit table");
  // A hit names the object that holds the collider, here the child, while the diary itself sits on
  // the toy's root.
  EXPECT_EQ(table.entries[0], "hit shape");
  // From height 1 with an upward speed of 3, the fall takes about 0.85 seconds. At 2 units a
  // second, z goes from -2 to about -0.3.
  EXPECT_CLOSE(diary.first.point, Vec3(0, 0, -0.3f), 0.25f);
  EXPECT_CLOSE(diary.first.normal, kUp, 0.01f);
  EXPECT_CLOSE(table.first.normal, -kUp, 0.01f);

  RunSeconds(5);
  const Mat4 rest = toy.WorldMatrix();
  // The cube is 0.2 wide, so its centre rests at 0.1 whichever face it lands on.
  EXPECT_NEAR(toy.Child("shape").Position().y, 0.1f, 0.005f);
  RunSeconds(1);
  // Exact equality: a body at rest must stop moving altogether, not merely tremble below a
  // tolerance.
  EXPECT_TRUE(toy.WorldMatrix() == rest);
  EXPECT_EQ(diary.entries.back(), "hit table");
}

TEST(RigidBody, HullsAndBallsComeToRestOnAMesh) {
  auto mesh = std::make_shared<Mesh>();
  // Three corners lie at y = 0 and the fourth below them, so the same mesh serves as a flat floor
  // when large and as a pointed gem when small.
  for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(0, 0, 1), Vec3(1, 0, -1), Vec3(0, -1, 0)})
    mesh->vertices.push_back({corner});
  mesh->indices = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
  Make(R"({"scale": 20})").Add<MeshCollider>().SetMesh(mesh);
  // A turn of 170 degrees leaves the flat side facing down but 10 degrees off level, so the gem
  // has to settle onto it.
  Object& gem = Make(R"({"position": [1, 1, 0], "rotation": [170, 0, 0], "scale": 0.2, "RigidBody": {}})");
  gem.Add<MeshCollider>().SetMesh(mesh);
  Object& ball = Make(R"({"position": [-1, 1, 0], "RigidBody": {}, "SphereCollider": {"radius": 0.1}})");
  ball.Require<RigidBody>().AddImpulse({0, 3, 1.5f});
  RunSeconds(8);
  // The gem's origin lies in its flat face, which now rests on the floor, hence zero rather than
  // half a height.
  EXPECT_NEAR(gem.Position().y, 0, 0.01f);
  EXPECT_NEAR(ball.Position().y, 0.1f, 0.01f);
  // At its initial 1.5 units a second the ball would cover 12 in these 8 seconds, so this shows
  // that its rolling dies out.
  EXPECT_LT(ball.Position().z, 3);
  EXPECT_CLOSE(ball.Require<RigidBody>().velocity, Vec3(0), 0.f);
}

TEST(RigidBody, ASleepingBodyNoticesWhatTheGameDoes) {
  Object& table = Make(kTable);
  Object& toy = Make(kToy);
  RunSeconds(4);
  toy.SetPosition({2, 3, 0});
  RunSeconds(4);
  EXPECT_CLOSE(toy.Position(), Vec3(2, 0, 0), 0.03f);
  toy.Require<RigidBody>().AddImpulse({0, 4, 0});
  RunSeconds(0.4f);
  // After 0.4 seconds the rise is 4 * 0.4 less about 0.79 lost to gravity, that is 0.81.
  EXPECT_NEAR(toy.Position().y, 0.81f, 0.03f);
  RunSeconds(4);
  table.Destroy();
  RunSeconds(1);
  // One second of free fall covers about 4.9, so the toy must have woken almost at once when its
  // support went.
  EXPECT_LT(toy.Position().y, -4);
}

TEST(RigidBody, AListenerMayDestroyWhatItHit) {
  struct Smasher : ContactListener {
    void OnCollisionEnter(const Collision& collision) override { collision.object->DestroyNow(); }
  };
  // A handle rather than a reference, because the table is destroyed during the run and the handle
  // then turns false.
  const Handle<Object> table = Make(kTable);
  table->Add<ContactDiary>();
  Object& toy = Throw({0, 0.5f, 0}, Vec3(0));
  toy.Add<Smasher>();
  toy.Add<ContactDiary>();
  RunSeconds(2);
  EXPECT_FALSE(table);
  EXPECT_LT(toy.Position().y, -1);
}

TEST(RigidBody, APileFallsTheSameWayEveryTime) {
  const auto heap = [] {
    Object& table = Make(kTable);
    // Parenting to the table keeps the toys in a fixed order for comparison and lets them go
    // together with it.
    for (int i = 0; i < 8; ++i) Throw({0.02f * i, 0.5f + 0.4f * i, 0}, {0, 0, 0.1f}).SetParent(&table);
    for (int step = 0; step < 150; ++step) Physics::Step();
    Physics::PoseBodies(1);
    std::vector<Vec3> places;
    for (Object* toy : table.Children()) places.push_back(toy->Child("shape").Position());
    table.DestroyNow();
    Physics::Step();
    return places;
  };
  const std::vector<Vec3> first = heap();
  for (Vec3 place : first) EXPECT_GT(place.y, 0.09f);
  // The places are compared bit for bit, so the outcome may not depend on anything left over from
  // the first heap.
  EXPECT_TRUE(heap() == first);
}

TEST(Triggers, ReportRealOverlapsOfBodiesToBothSides) {
  const auto& spot =
      Make(R"({"name": "spot", "SphereCollider": {"radius": 1, "isTrigger": true}})").Add<ContactDiary>();
  // It overlaps the spot all along yet appears in no diary, since neither of the two has a body.
  Make(R"({"name": "rug", "BoxCollider": {}})");
  // The centres are 1.56 apart here and 1.41 after the move to (1, 0, 1). The two radii together
  // must lie between these.
  Object& guest =
      Make(R"({"name": "guest", "position": [1.1, 0, 1.1], "SphereCollider": {}, "RigidBody": {"isKinematic": true}})");
  const auto& diary = guest.Add<ContactDiary>();
  RunFrames(5);
  EXPECT_THAT(spot.entries, IsEmpty()) << "only their boxes overlap";

  guest.SetPosition({1, 0, 1});
  RunFrames(5);
  EXPECT_GT(diary.stays, 0);
  guest.SetPosition({3, 0, 0});
  RunFrames(5);
  EXPECT_THAT(diary.entries, ElementsAre("entered spot", "left spot"));
  EXPECT_THAT(spot.entries, ElementsAre("entered guest", "left guest"));
}

}  // namespace
}  // namespace nayvo
