/*
 * Exercises the game of drawing on a sleeping girl's face: the pen, the canvas on her head, the
 * meter and both endings. The fixture opens the map and finds places on the face through the
 * camera, so a test can draw at pixel offsets and read the ink back at the same spot. The pen
 * feeds the meter only while it moves, which is why the tests tell a tap, a resting press and a
 * scribble apart. After reopening the map, the helpers look everything up again through the `game`
 * handle.
 */
#include "game/minigames/grimace/grimace.h"

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/io/preferences.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/common/level_tools.h"
#include "support/maps.h"
#include "support/pointer.h"

namespace nayvo {
namespace {

using namespace test;
using Method = Grimace::UseMethodType;

class GrimaceTest : public testing::Test {
 protected:
  void SetUp() override {
    LaunchGame();
    Open();
  }

  void Open() {
    // The cast to a reference throws if another kind of map opens, so the handle cannot end up
    // pointing at the wrong game.
    game = dynamic_cast<Grimace&>(OpenMap("Grimace"));
    ASSERT_TRUE(RunUntil([] { return IsShown("GrimaceMainView/Click"); }));
    RunFrames();
  }

  RoleAni& Girl() const { return game->GetObject().Require<RoleAni>("Girl/Role"); }
  PaintCanvas& Canvas() const { return *Girl().head->GetInChildren<PaintCanvas>(); }
  /// Pixels from the middle of her face.
  Vec2 OnFace(float x, float y) const { return ScreenPointOf(Girl().head->Child("Face")) + Vec2(x, y); }

  float InkAt(Vec2 screenPoint) const {
    // Throws if the point misses the colliders. The hit's texture coordinate, from 0 to 1, is
    // scaled to a pixel of the canvas, whose alpha is 1 where ink lies and 0 where the face is
    // bare.
    const RaycastHit hit = Physics::Raycast(Camera::Main()->ScreenToRay(screenPoint)).value();
    const Bitmap& ink = Canvas().Ink();
    return ink.At(hit.textureCoord.x * ink.width, hit.textureCoord.y * ink.height).a;
  }

  /// Keeps the pressed pen moving.
  void Scribble(float seconds) const {
    // Swings between 20 pixels right and left of the middle, one move per frame. It sends moves
    // only, so the caller has to have pressed the pen down. Rounding keeps an inexact division
    // from losing a frame.
    for (int frame = 0; frame < std::round(seconds / kFrameTime); ++frame) {
      Input::FeedMove(OnFace(frame % 2 ? 20 : -20, -40));
      RunFrames();
    }
  }

  Handle<Grimace> game;
};

TEST_F(GrimaceTest, EveryMethodDrawsAndErasesAnUnbrokenLineUnderThePen) {
  for (const Method method :
       {Method::RaycastHitInfo, Method::WorldPoint, Method::NearestSurfacePoint, Method::DirectUV}) {
    // Drawing comes first, because erasing needs a line to remove and leaves the canvas bare for
    // the next method. Samples every two pixels would reveal a gap, and the point 30 pixels away
    // must stay clear of the stroke.
    for (const bool erase : {false, true}) {
      SCOPED_TRACE(fmt::format("method {}, erase {}", static_cast<int>(method), erase));
      game->useMethodType = method;
      game->erase = erase;
      PressAndMove(OnFace(-90, -50), OnFace(90, -50), 1);
      EXPECT_CLOSE(ScreenPointOf(game->GetObject().Child("pen")), OnFace(90, -50), 1);
      Release();
      for (float x = -90; x <= 90; x += 2) ASSERT_NEAR(InkAt(OnFace(x, -50)), erase ? 0 : 1, 0.01) << x;
      EXPECT_EQ(InkAt(OnFace(0, -20)), 0);
    }
  }
}

TEST_F(GrimaceTest, TheCanvasFollowsHerFaceAndIsCleanInTheNextLevel) {
  Tap(OnFace(60, -50));
  EXPECT_EQ(InkAt(OnFace(60, -50)), 1);
  game->DrawOver(true);
  RunSeconds(2);
  auto& face = Girl().GetObject().Require<MeshRenderer>("Role01/Role01_01");
  // Compares addresses: the face has to show the very bitmap the pen writes to, not a copy of it.
  EXPECT_EQ(&face.materials[0].GetTexture("_PaintTex")->Pixels(), &Canvas().Ink());
  const Object& canvas = Canvas().GetObject();
  // Once she has moved, the collider's first corner must still match the posed face, otherwise the
  // pen would hit where her face used to be.
  EXPECT_CLOSE(canvas.ToWorld(canvas.Require<MeshCollider>().SharedMesh()->vertices[0].position),
               face.GetObject().ToWorld(face.PosedVertices()[0].position), 1e-3f);
  UiHandle::CloseAllWindows();
  Open();
  EXPECT_EQ(InkAt(OnFace(60, -50)), 0);
}

TEST_F(GrimaceTest, TheMeterRisesFasterWithTimeAndSinksWhileThePenIsUp) {
  Tap(OnFace(0, -40));
  // The play clock runs on through the rests, to 1, 4, 7 and 11 seconds.
  for (const auto [rest, rate] : {std::pair{1.f, 0.2f}, {2.7f, 0.4f}, {2.7f, 0.8f}, {3.7f, 1.6f}}) {
    RunSeconds(rest);
    const float calm = game->Meter();
    EXPECT_NEAR(calm, 0, 0.01);
    PressAndMove(OnFace(0, -40), OnFace(0, -40), 1);
    EXPECT_NEAR(game->Meter(), calm, 1e-4) << "a resting pen";
    Scribble(0.25f);
    EXPECT_NEAR(game->Meter() - calm, rate * 0.25f, 1e-3);
    Release();
  }
}

TEST_F(GrimaceTest, StoppingInTimeLeavesHerPuzzledAndRetiresTheGuide) {
  EXPECT_TRUE(IsShown("GrimaceMainView/shouzhi"));
  // A corner of the screen away from her face. Such a tap must not offer the button that ends the
  // drawing.
  Tap({5, 5});
  EXPECT_FALSE(IsShown("GrimaceMainView/Sure")) << "the pen touched nothing";
  Tap(OnFace(0, -40));
  RunSeconds(1);
  EXPECT_FALSE(IsShown("GrimaceMainView/shouzhi"));
  EXPECT_EQ(Preferences::GetInt("grimace_guid"), 1);

  Tap(Ui("GrimaceMainView/Sure"));
  // The drawing is already over through the button, so a second call must not change the ending or
  // delay it. The win window comes between 4.8 and 5.1 seconds after this.
  game->DrawOver(false);
  RunSeconds(4.8f);
  EXPECT_EQ(Girl().StateName(), "Confused");
  EXPECT_FALSE(IsShown("EndView"));
  EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 0.3f));
  UiHandle::CloseAllWindows();
  Open();
  EXPECT_FALSE(IsShown("GrimaceMainView/shouzhi"));
}

TEST_F(GrimaceTest, AFullMeterWakesHerAngryAndStillWins) {
  PressAndMove(OnFace(0, -40), OnFace(0, -40), 1);
  // The meter is not yet full after 3.9 seconds of steady drawing, so the button is still there.
  // The half second that follows fills it, and the controls go away.
  Scribble(3.9f);
  EXPECT_TRUE(IsShown("GrimaceMainView/Sure"));
  Scribble(0.5f);
  for (const char* part : {"Click", "Slider", "Sure"}) EXPECT_FALSE(IsShown(fmt::format("GrimaceMainView/{}", part)));
  EXPECT_EQ(Girl().StateName(), "Angry");
  EXPECT_TRUE(RunUntil([] { return IsShown("EndView"); }, 5));
}

TEST_F(GrimaceTest, ItsHiddenHudOutlivesTheMapAndIgnoresOtherGames) {
  UiHandle::CloseAllWindows();
  OpenLevel(1001);
  // These messages are also heard by the hidden window. Showing the interface or reporting a full
  // meter in another level must not bring it back, end that level or mark the guide as seen.
  Broadcast(Msg::ShowUi, true);
  Broadcast(Msg::Update_Pro, 1.f);
  RunSeconds(6);
  EXPECT_FALSE(IsShown("GrimaceMainView") || IsShown("EndView"));
  EXPECT_EQ(Preferences::GetInt("grimace_guid"), 0);
}

}  // namespace
}  // namespace nayvo
