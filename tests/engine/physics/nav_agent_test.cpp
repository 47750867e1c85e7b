/*
 * Walks a character around a small room and checks the way she takes, where she stops and what she
 * touches. The fixture builds a floor, a wardrobe in the middle and a trigger as the door; WalkTo
 * runs frames until the agent stops and checks every step on the way. Each walk starts where the
 * last one ended.
 */
#include "engine/physics/nav_agent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/contact_diary.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;

class NavAgentTest : public testing::Test {
 protected:
  /// Walks to the end, and gives the least distance that she kept from the wardrobe.
  float WalkTo(Vec3 destination) {
    EXPECT_TRUE(agent.SetDestination(destination));
    // The bounds are read anew for each walk, so a wardrobe moved between walks is measured in its
    // new place.
    const Bounds box = room.Require<Collider>("wardrobe").WorldBounds();
    float clearance = 100;
    Vec3 last = girl.Position();
    EXPECT_TRUE(RunUntil([&] {
      const Vec3 now = girl.Position();
      // Clamping gives the point of the box nearest to her, so this is the distance from her
      // position, not from the side of her capsule.
      clearance = std::min(clearance, glm::distance(now, glm::clamp(now, box.min, box.max)));
      // No frame may carry her further than her speed allows, which rules out jumps.
      EXPECT_LE(glm::distance(now, last), agent.speed * kFrameTime + 0.002f);
      EXPECT_NEAR(now.y, 0, 0.01f);
      last = now;
      return !agent.IsWalking();
    }));
    return clearance;
  }

  Object& room = Make(R"({"NavSurface": {"agentRadius": 0.3}, "children": [
      {"name": "floor", "BoxCollider": {"size": [12, 0.2, 12], "center": [0, -0.1, 0]}},
      {"name": "wardrobe", "BoxCollider": {"size": [3, 2.5, 2], "center": [0, 1.25, 0]}},
      {"name": "door", "position": [0, 1, 4], "BoxCollider": {"size": [1, 2, 1], "isTrigger": true}}]})");
  Object& girl = Make(R"({"position": [0, 0, -4], "rotation": [0, 180, 0], "NavAgent": {"speed": 2},
                          "CapsuleCollider": {"radius": 0.25, "height": 1.7, "center": [0, 0.85, 0]}})");
  NavAgent& agent = girl.Require<NavAgent>();
};

TEST_F(NavAgentTest, WalksAroundAnObstacleIntoATrigger) {
  const auto& diary = girl.Add<ContactDiary>();
  // The straight line from z = -4 to 4 runs through the wardrobe. The limits lie around the
  // surface's agent radius of 0.3: she neither brushes it nor makes a wide detour.
  const float clearance = WalkTo({0, 0, 4});
  EXPECT_GT(clearance, 0.2f);
  EXPECT_LT(clearance, 0.5f);
  EXPECT_CLOSE(girl.Position(), Vec3(0, 0, 4), 0.01f);
  // She started out facing -z, so she must have turned to her direction of travel.
  EXPECT_GT(girl.Forward().z, 0.7f);
  EXPECT_THAT(diary.entries, testing::ElementsAre("entered door"));
}

TEST_F(NavAgentTest, AGoalInsideFurnitureEndsAtItsNearestSide) {
  WalkTo({0.2f, 0, 0.4f});
  // The goal is inside the wardrobe, whose nearest side is at z = 1; the agent radius keeps her
  // about 0.3 off it.
  EXPECT_CLOSE(girl.Position(), Vec3(0.2f, 0, 1.35f), 0.15f);
}

TEST_F(NavAgentTest, TheWayFollowsFurnitureThatHasMoved) {
  WalkTo({4, 0, -4});
  // The wardrobe now stands right between her and the next goal, so a way found on the old layout
  // would run through it.
  room.Child("wardrobe").SetPosition({4, 0, 0});
  EXPECT_GT(WalkTo({4, 0, 4}), 0.2f);
}

TEST_F(NavAgentTest, SwitchingItOffEndsTheWalkAndAMissingSurfaceIsAnError) {
  agent.SetDestination({4, 0, -4});
  RunSeconds(1);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({0, 0, 4}));
  const Vec3 stopped = girl.Position();
  agent.SetEnabled(true);
  RunSeconds(1);
  // Switching the agent on again does not take up the old walk.
  EXPECT_CLOSE(girl.Position(), stopped, 0.f);

  room.DestroyNow();
  EXPECT_THAT(ErrorOf([&] { agent.SetDestination(Vec3(0)); }), testing::HasSubstr("NavSurface"));
}

}  // namespace
}  // namespace nayvo
