/*
 * Plays one level of the kissing game through the real scene and simulated pointer, checking the
 * bar, the father's looks and both endings. SetUp returns once play has begun, so the times in the
 * tests count from there. A test holds with Press, drags with Wiggle and lets go with Release. It
 * then reads the outcome from the progress, the animator states, the cone and the windows shown.
 */
#include "game/minigames/secretly_kiss/secretly_kiss.h"

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;

const Vec2 kMiddle{270, 400};
/// Its father is warned of 4, 12 and 22 seconds into the game, and then starts over.
constexpr int kLevel = 1005;

class SecretlyKissTest : public testing::Test {
 protected:
  void SetUp() override {
    LaunchGame();
    game = OpenLevel<SecretlyKiss>(kLevel);
    ASSERT_TRUE(RunUntil([this] { return game->IsPlaying(); }));
  }

  Object& Part(const std::string& path) const { return game->GetObject().Child("Game/" + path); }
  std::string Acting(const std::string& path) const { return Part(path).GetInChildren<Animator>()->StateName(); }
  Circle& Cone() const { return *Part("Daddy").GetInChildren<Circle>(); }
  static void Press() { PressAndMove(kMiddle, kMiddle, 1); }

  // Swings the pointer 40 pixels to either side of the middle, so from the second frame on each
  // move is an 80 pixel jump. It feeds moves alone, so a Press has to come first for them to be a
  // drag.
  static void Wiggle(float seconds) {
    for (int frame = 0; frame < std::round(seconds / kFrameTime); ++frame) {
      Input::FeedMove(kMiddle + Vec2(frame % 2 ? 40 : -40, 0));
      RunFrames();
    }
  }

  Handle<SecretlyKiss> game;
};

TEST_F(SecretlyKissTest, HoldingFillsTheBarAndDraggingDoublesIt) {
  Tap(kMiddle);
  RunSeconds(0.6f);
  EXPECT_EQ(game->Progress(), 0) << "a tap is over before their lips meet";
  EXPECT_EQ(Acting("Boy"), "Idle");

  Press();
  RunSeconds(1.17f);
  EXPECT_NEAR(game->Progress(), 0.1, 0.004);
  EXPECT_TRUE(IsShown("SecretlyKissView/moveHand"));
  const Vec3 herLips = Part("Girl/Girl").Child(RoleAni::kHeadPath).Child("Face/Mouth").Position();
  const Vec3 hisLips = Part("Boy").Child(RoleAni::kManHeadPath).Child("Face/Mouth").Position();
  EXPECT_CLOSE((herLips - hisLips) / Part("Boy").WorldScale(), Vec3(0), 0.05f);
  // Dragging for 0.5 s adds 0.1, which is 0.2 a second. At half that rate the 1.17 s of holding
  // above would need 1 s for its 0.1, which leaves about 0.17 s for their lips to meet.
  Wiggle(0.5f);
  EXPECT_NEAR(game->Progress(), 0.2, 0.006);
  EXPECT_EQ(Acting("Boy"), "SevereKiss");
  EXPECT_FALSE(IsShown("SecretlyKissView/moveHand"));
  RunSeconds(0.6f);
  EXPECT_EQ(Acting("Boy"), "kiss");

  Release();
  const float reached = game->Progress();
  RunSeconds(1.5f);
  EXPECT_NEAR(game->Progress(), reached - 0.03f, 0.001);
  EXPECT_EQ(Acting("Boy"), "scardIdle");
  EXPECT_FALSE(IsShown("SecretlyKissView/moveClick")) << "the guides ended with the first drag";
}

TEST_F(SecretlyKissTest, HeLooksAtTheLevelsIntervalsAndCatchesThemOnlyWhileTheyKiss) {
  // Each round checks just before and just after a look begins: at 4.9 and 5.2 s, then 12.9 and
  // 13.2 s, and so on. That puts the looks near 5, 13, 23 and 27 s, and the last gap of 4 s shows
  // the list starting over.
  for (const float gap : {5.f, 8.f, 10.f, 4.f}) {
    RunSeconds(gap - (gap == 5 ? 0.1f : 0.3f));
    EXPECT_EQ(Acting("Daddy"), "read");
    RunSeconds(0.3f);
    EXPECT_EQ(Acting("Daddy"), "look");
  }
  ASSERT_TRUE(RunUntil([this] { return Cone().radius > 10; }, 1));
  RunFrames(4);
  // The cone is out and play goes on, because nobody is kissing. The press that follows has to
  // lose within two frames.
  ASSERT_TRUE(game->IsPlaying());
  Press();
  RunFrames(2);
  EXPECT_FALSE(game->IsPlaying());
  RunSeconds(3.3f);
  EXPECT_EQ(Acting("Daddy"), "angry");
  EXPECT_EQ(Acting("Boy"), "failed");
  EXPECT_FALSE(IsShown("GameoverView") || IsShown("SecretlyKissView/star"));
  EXPECT_TRUE(RunUntil([] { return IsShown("GameoverView"); }, 0.3f));
}

TEST_F(SecretlyKissTest, TheConeIsSeenToReachThemAsItCatchesThem) {
  Press();
  const auto& shown = Cone().GetObject().Require<MeshRenderer>();
  std::shared_ptr<const Mesh> lastSeen;
  ASSERT_TRUE(RunUntil([&] {
    // Stops updating once play ends, so the mesh kept is the one from the last check before the
    // catch. The shared pointer keeps it alive whatever the renderer shows next.
    if (game->IsPlaying()) lastSeen = shown.GetMesh();
    return !game->IsPlaying();
  }));
  const Vec3 head = Part("Girl/Girl").Child(RoleAni::kHeadPath).Position();
  float gap = 1e9f;
  for (const Vertex& vertex : lastSeen->vertices) {
    gap = std::min(gap, glm::distance(Cone().GetObject().ToWorld(vertex.position), head));
  }
  constexpr float kHeadWidth = 0.3f;
  EXPECT_LT(gap / Part("Boy").WorldScale().x, kHeadWidth);
}

TEST_F(SecretlyKissTest, AFullBarWinsAndALateLookCannotUndoIt) {
  Press();
  Wiggle(4.5f);
  Release();
  // The first drag ends before the look at 5 s, and this pause runs to about 11 s. The second drag
  // then fills the bar before the look at 13 s, which still comes but finds the game decided.
  RunSeconds(6.5f);
  Press();
  Wiggle(1.8f);
  ASSERT_FALSE(game->IsPlaying());
  EXPECT_TRUE(RunUntil([this] { return Cone().radius > 10; }, 2));
  EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 3));
  EXPECT_EQ(Acting("Boy"), "success");
  EXPECT_FALSE(IsShown("GameoverView"));
}

TEST_F(SecretlyKissTest, TheyStayInTheirSeatsWhileTheirNodesMove) {
  const Object* hips[] = {&Part("Boy/Bip001/Bip001 Pelvis"), &Part("Girl/Girl/Role01/Bip001/Bip001_Pelvis")};
  const Vec3 seats[] = {hips[0]->Position(), hips[1]->Position()};
  float furthest = 0;
  const auto watch = [&](float seconds) {
    RunUntil(
        [&] {
          // The predicate never returns true, so RunUntil serves as a sampler that measures both
          // hips throughout the given time.
          for (const int i : {0, 1}) furthest = std::max(furthest, glm::distance(hips[i]->Position(), seats[i]));
          return false;
        },
        seconds);
  };
  for (const float held : {0.1f, 1.5f, 0.15f}) {
    Press();
    watch(held);
    Release();
    watch(0.6f);
  }
  EXPECT_LT(furthest / Part("Boy").WorldScale().x, 0.08f);
}

TEST(SecretlyKissIntro, AMapThatIsReplacedDuringTheFadeOpensNoHud) {
  LaunchGame();
  OpenLevel(kLevel);
  // The level is replaced while the mask is up, so its intro is cut off halfway and must not open
  // the HUD later.
  ASSERT_TRUE(RunUntil([] { return IsShown("MaskView"); }));
  OpenLevel(1001);
  RunSeconds(3);
  EXPECT_FALSE(IsShown("SecretlyKissView"));
}

}  // namespace
}  // namespace nayvo
