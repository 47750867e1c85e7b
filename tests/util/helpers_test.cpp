/*
 * Pins down the exact results of the geometry, colour, texture, click and screen capture helpers,
 * including odd ones that callers may depend on. The plain helpers are called with small values
 * whose answers can be worked out by hand. The others get objects built from JSON and frames run
 * by the test, because springs, snapping and watermarks need time to pass. Capture settings are
 * static, so the tests that take shots of a given size set it first, and those on failure also
 * count log lines and callbacks.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "host/qz_capture_helper.h"
#include "support/frames.h"
#include "support/pointer.h"
#include "util/extensions/extensions.h"
#include "util/helpers/engine_helper.h"
#include "util/helpers/tween_curve_utils.h"
#include "util/ui/floating_graphic.h"

namespace nayvo {
namespace {

using testing::ElementsAre;

const Color kRed(1, 0, 0, 1);

TEST(EngineHelper, Geometry) {
  Vec2 nearest;
  float distance = 0;
  EXPECT_TRUE(EngineHelper::ClosestPointOnLine({0, 0}, {10, 0}, {5, 3}, nearest, distance));
  // The point and the distance are packed into one Vec3, so a single comparison checks both.
  EXPECT_EQ(Vec3(nearest, distance), Vec3(5, 0, 3));
  // The foot of the perpendicular, (13, 0), lies past the end, so the answer is false. The outputs
  // are filled all the same, with the end (10, 0) and its distance, the root of 3² + 4², which is
  // 5.
  EXPECT_FALSE(EngineHelper::ClosestPointOnLine({0, 0}, {10, 0}, {13, 4}, nearest, distance));
  EXPECT_EQ(Vec3(nearest, distance), Vec3(10, 0, 5));
  EXPECT_FLOAT_EQ(EngineHelper::CalcIncludedAngle(Vec2(1, 0), Vec2(0, 1)), 90);
  // The angle is signed, and exactly opposite vectors come out as -180, not 180.
  EXPECT_FLOAT_EQ(EngineHelper::CalcIncludedAngle(Vec2(1, 0), Vec2(-1, 0)), -180);
  // The lines y = x and y = 4 - x meet at (2, 2), beyond both given pairs of points, so the pairs
  // stand for endless lines and not for segments.
  EXPECT_EQ(EngineHelper::CalcLineIntersection({0, 0}, {1, 1}, {0, 4}, {1, 3}), Vec2(2, 2));

  const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}};
  EXPECT_TRUE(EngineHelper::IsPointInPoly({5, 5}, square));
  EXPECT_FALSE(EngineHelper::IsPointInPoly({11, 5}, square));
  // The corner (10, 5) lies on the straight side from (10, 0) to (10, 10) and is the one dropped.
  EXPECT_THAT(EngineHelper::OptimizePolygon(square, 1), ElementsAre(square[0], square[1], square[3], square[4]));
  const std::vector<Vec2> flatFirst = {{5, 0}, {10, 0}, {5, 5}, {0, 0}};
  // Here the first corner is the flat one, between (0, 0) and (10, 0), so the result starts from
  // the last corner instead.
  EXPECT_THAT(EngineHelper::OptimizePolygon(flatFirst, 1), ElementsAre(flatFirst[3], flatFirst[1], flatFirst[2]));
  // A corner dropped while the walk stands on the head ends the walk there, so later flat corners stay.
  const std::vector<Vec2> flatSecond = {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}};
  EXPECT_THAT(EngineHelper::OptimizePolygon(flatSecond, 1),
              ElementsAre(flatSecond[0], flatSecond[2], flatSecond[3], flatSecond[4]));
  EXPECT_THROW(EngineHelper::OptimizePolygon({}, 1), std::out_of_range);
}

TEST(EngineHelper, NumbersAndColours) {
  // 390 and -210 come back into the circle as 30 and 150. 30.9 gives the sine of 30 exactly, so
  // the fraction of a degree is dropped.
  for (const float angle : {30.f, 390.f, 30.9f, -210.f}) EXPECT_FLOAT_EQ(EngineHelper::HighPerformanceSin(angle), 0.5f);
  // The root is approximate, and callers must allow for an error of some thousandths; zero is
  // exact.
  EXPECT_NEAR(EngineHelper::Sqrt(4), 2, 0.004f);
  EXPECT_EQ(EngineHelper::Sqrt(0), 0);
  // The value is 10 past the upper bound and keeps 0.2 of that, 10 + 10 * 0.2 = 12; the factor 0.5
  // would have given 15.
  EXPECT_FLOAT_EQ(EngineHelper::Clamp(20, 0, 10, 0.2f, 0.5f), 12);
  // The hue goes in negated and comes back positive, so the two functions count it in opposite
  // directions.
  for (int hue = 0; hue < 360; hue += 25)
    EXPECT_NEAR(EngineHelper::RGB2Hue(EngineHelper::Hue2RGB(-hue, 1)), hue, 0.01f);
  // The number 8 sets bit 8 (0x100), UI sets bit 5 (0x20), and the unknown name sets the top bit
  // and is not ignored.
  EXPECT_EQ(EngineHelper::CalcLayer({"8", "UI", "nonsense"}), 0x80000120u);
  EXPECT_FLOAT_EQ(TweenCurveUtils::GetCurve("Smooth")->Evaluate(0.5f), 0.5f);
  // Names of curves are matched by case, and an unknown one gives null.
  EXPECT_FALSE(TweenCurveUtils::GetCurve("smooth"));
}

TEST(EngineHelper, BoundsAndMergedCollidersLeaveHiddenChildrenOut) {
  Object& root = test::Make(
      R"({"position": [5, 5, 5], "children": [{"name": "a", "position": [2, 0, 0]}, {"name": "b", "active": false}]})");
  EXPECT_EQ(EngineHelper::CalcGamaObjectBoundsInWorld(root).min, Vec3(5));
  auto triangle = std::make_shared<Mesh>();
  triangle->vertices = {{.position = {-1, -1, 0}}, {.position = {0, 1, 0}}, {.position = {1, -1, 0}}};
  triangle->indices = {0, 1, 2};
  // The hidden child gets a triangle as well, so a merged mesh with 3 vertices and not 6 shows
  // that it was left out.
  for (Object* child : root.Children()) child->Add<MeshCollider>().SetMesh(triangle);
  EXPECT_EQ(EngineHelper::CombineMeshCollidersToTarget(root, true).SharedMesh()->vertices.size(), 3u);
  test::RunFrames();
  // Child a stands at (7, 5, 5) in the world, so the ray meets its triangle; the hit names the
  // root because the merged collider sits there.
  EXPECT_EQ(Physics::Raycast({{7, 5, 0}, kForward}).value().object, &root);
}

TEST(Extensions, TexturesAreTrimmedCroppedAndScaledFromTheBottomUp) {
  Bitmap pixels(10, 10);
  pixels.Set(3, 7, kRed);
  const Texture dot(pixels);
  // The dot has 7 rows before it and 2 after, 3 columns before it and 6 after, in that order.
  EXPECT_EQ(Extensions::GetTrimMaxValue(dot), (Extensions::Margins{7, 2, 3, 6}));
  // With -1 for each margin the picture is cut to what it holds, here one pixel; the next check
  // shows that a picture with nothing in it throws.
  EXPECT_EQ(Extensions::TrimCustom(dot, -1, -1, -1, -1)->Pixels().pixels, Bitmap(1, 1, kRed).pixels);
  EXPECT_ANY_THROW(Extensions::TrimCustom(Texture(Bitmap(4, 4)), -1, -1, -1, -1));
  // Bitmap rows count from the top but the rectangle from the bottom: row 7 is 2 from the bottom,
  // where the rectangle starts, so the dot lands in the lowest row, 9. The rectangle may reach
  // past the picture, here to 13 of 10.
  EXPECT_EQ(Extensions::CreateTextureFromAtlas(dot, {{3, 2}, {13, 12}}, 10, 10)->Pixels().At(0, 9), kRed);

  Bitmap halves(101, 50, kWhite);
  halves.Paste(Bitmap(50, 25, kRed), 0, 0);
  const auto small = Extensions::Scale(std::make_shared<Texture>(halves), 0.5f);
  // Half of 101 is 50.5, which is rounded down.
  EXPECT_EQ(Vec2(small->Width(), small->Height()), Vec2(50, 25));
  EXPECT_EQ(small->Pixels().At(5, 5), kRed);
  EXPECT_EQ(small->Pixels().At(5, 20), kWhite);
  EXPECT_EQ(small->Pixels().At(45, 5), kWhite);
}

TEST(Extensions, DistinctByIsLazyAndStartsAfreshEachTime) {
  std::vector<std::string> words = {"a1", "a2"};
  auto distinct = Extensions::DistinctBy(words, [](const std::string& word) { return word[0]; });
  // Added after the call, the word still turns up in both walks, so the result reads the caller's
  // list as it is walked and needs that list to outlive it.
  words.push_back("b1");
  std::string seen;
  for (int walk = 0; walk < 2; ++walk) {
    for (const std::string& word : distinct) seen += word;
  }
  // a2 shares its key with a1 and is left out; a1 comes up again in the second walk because the
  // keys seen are forgotten between walks.
  EXPECT_EQ(seen, "a1b1a1b1");
}

TEST(Extensions, AClickIsDroppedWhenAnotherPressBeginsDuringItsSpring) {
  Object& control = test::Make(R"({"Rect": {"size": 200}})", &test::MakeCanvas());
  int clicks = 0;
  Extensions::OnUpClick(control, [&](Object&, const PointerData&) { ++clicks; }, true);
  test::Tap(control);
  test::RunFrames(3);
  // This press lands while the control is still springing back from the first tap, so only the
  // second tap is counted.
  test::Tap(control);
  test::RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(control.LocalScale(), Vec3(1));
}

TEST(FloatingGraphic, SnapsToTheNearestEdgeAtFirstAndAfterADrag) {
  Object& button = test::Make(R"({"Rect": {"size": [1000, 600]}, "children": [
      {"Rect": {"at": [-100, 20], "size": 100}, "FloatingGraphic": {"offset": [40, 0, 0, 0]}}]})",
                              &test::MakeCanvas())
                       .Child(0);
  test::RunFrames(2);
  // From (-100, 20) the top edge at 300 is nearest, 280 away against 320 to the bottom and 400 to
  // the left, so only y changes.
  EXPECT_CLOSE(button.Require<RectTransform>().AnchoredPosition(), Vec2(-100, 300), 0.01f);
  test::PressAndMove(test::CenterOf(button), test::CenterOf(button) - Vec2(150, 150));
  test::Release();
  test::RunFrames(2);
  // The drag of 150 screen pixels comes to 300 units here, which takes the button to (-400, 0).
  // The left edge at -500 is then nearest, and the offset of 40 holds the button at -460.
  EXPECT_CLOSE(button.Require<RectTransform>().AnchoredPosition(), Vec2(-460, 0), 0.01f);
}

TEST(QzCaptureHelper, ARectangleStaysInsideTheCaptureAndASavedShotComesBack) {
  const test::TemporaryFolder folder;
  // Before the first shot there is no camera to take it and nothing to clip, and both calls say so
  // by their result.
  EXPECT_FALSE(QzCaptureHelper::CaptureScreen(false));
  EXPECT_FALSE(QzCaptureHelper::ClipCaptureScreenTexture(0, 0, 1, 1, false));
  test::Make(R"({"tag": "MainCamera", "Camera": {"background": "#FF0000"}})");
  QzCaptureHelper::SetCaptureScreenParm(false, {40, 30});
  ASSERT_TRUE(QzCaptureHelper::CaptureScreen(false));
  // Column 40 is just past the last one, 39, so nothing of the rectangle is left.
  EXPECT_FALSE(QzCaptureHelper::ClipCaptureScreenTexture(40, 0, 5, 5, false));
  // The rectangle is cut to columns 30 to 39 and rows 0 to 4, hence the 10 by 5 picture below.
  // Adding INT_MAX to 30 as ints would overflow, so the right edge cannot be worked out that way.
  QzCaptureHelper::ClipCaptureScreenTexture(30, -5, INT_MAX, 10, false);
  ASSERT_TRUE(QzCaptureHelper::SaveLastScreenshot(folder / "a shot.png", false));
  EXPECT_EQ(QzCaptureHelper::CaptureScreenFromFile(folder / "a shot.png")->Pixels().pixels, Bitmap(10, 5, kRed).pixels);
}

TEST(QzCaptureHelper, AShotTakesTheSizeAskedLastAndAFailedOneIsNoShot) {
  test::Make(R"({"tag": "MainCamera", "Camera": {"background": "#FF0000"}})");
  QzCaptureHelper::SetCaptureScreenParm(false, {40, 30});
  QzCaptureHelper::CaptureScreen(false);
  QzCaptureHelper::SetCaptureScreenParm(false, {60, 10});
  const QzCaptureHelper::TexturePtr wider = QzCaptureHelper::CaptureScreen(false);
  ASSERT_TRUE(wider);
  EXPECT_EQ(glm::ivec2(wider->Width(), wider->Height()), glm::ivec2(60, 10));
  EXPECT_EQ(wider->Pixels().At(39, 9), kRed) << "the render target keeps the size it was made with";
  // The new shot is 60 wide, but the scene reaches only the first 40 columns; the rest is black.
  EXPECT_EQ(wider->Pixels().At(40, 9), Color(0, 0, 0, 1));

  // A picture whose shader cannot be had spoils the painting of the interface.
  Image& broken = test::Make(R"({"Rect": {"size": 10}, "Image": {}})", &test::MakeCanvas()).Require<Image>();
  broken.material.emplace().shader = "NoSuchShader";
  broken.material->SetTexture("_MainTex", Texture::White());
  std::vector<std::string> lines;
  const Tracked listening;
  Log::written.Add(&listening, [&](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) lines.push_back(line);
  });
  EXPECT_FALSE(QzCaptureHelper::CaptureScreen(false, 1 << Camera::kUiLayer));
  EXPECT_EQ(lines.size(), 1);
}

TEST(QzCaptureHelper, AWatermarkIsPaintedOverTheSceneAndThenHiddenAgain) {
  test::Make(R"({"tag": "MainCamera", "Camera": {"background": "#FF0000"}})");
  Object& mark = test::Make(R"({"active": false, "Rect": {"size": 9000}, "Image": {}})", &test::MakeCanvas());
  QzCaptureHelper::SetCaptureScreenParm(false, {600, 8});
  QzCaptureHelper::CaptureScreen(false);
  QzCaptureHelper::TexturePtr marked;
  QzCaptureHelper::AppendWatermarkTemplate(mark, [&](const auto& texture) { marked = texture; }, 0.1f, 5);
  // The watermark needs its late step called in every frame, which the test does by hand until the
  // callback has its picture.
  ASSERT_TRUE(test::RunUntil([&] {
    QzCaptureHelper::LateUpdateAppendWatermark();
    return marked != nullptr;
  }));
  // The mark, at 9000 a side, covers the whole shot, so an all-white picture means it was painted
  // over the red scene.
  EXPECT_TRUE(marked->Pixels().pixels == Bitmap(600, 8, kWhite).pixels);
  EXPECT_FALSE(mark.IsActive());
  EXPECT_EQ(Camera::Main()->depth, 0);
}

TEST(QzCaptureHelper, AWatermarkThatCannotBeDrawnEndsThePassOnceWithNoShot) {
  test::Make(R"({"tag": "MainCamera", "Camera": {"background": "#FF0000"}})");
  Object& mark = test::Make(R"({"active": false, "Rect": {"size": 10}, "Image": {}})", &test::MakeCanvas());
  Image& broken = mark.Require<Image>();
  broken.material.emplace().shader = "NoSuchShader";
  broken.material->SetTexture("_MainTex", Texture::White());
  QzCaptureHelper::SetCaptureScreenParm(false, {40, 30});
  ASSERT_TRUE(QzCaptureHelper::CaptureScreen(false));

  const Tracked listening;
  int errorLines = 0;
  Log::written.Add(&listening, [&](Log::Level level, const std::string&) { errorLines += level == Log::Level::Error; });
  std::vector<QzCaptureHelper::TexturePtr> answers;
  QzCaptureHelper::AppendWatermarkTemplate(mark, [&](const auto& texture) { answers.push_back(texture); }, 0.1f, 5);
  // Driven as a late step of each frame would be, where a fault that escapes is counted.
  for (int frame = 0; frame < 30; ++frame) {
    test::RunFrames();
    Guarded(QzCaptureHelper::LateUpdateAppendWatermark);
  }
  // The failure must be handled inside the step: no fault escapes to the count, one error line is
  // logged over 30 frames, and the callback runs once, with null.
  EXPECT_EQ(Errors::Count(), 0);
  EXPECT_EQ(errorLines, 1);
  EXPECT_THAT(answers, ElementsAre(nullptr));
  EXPECT_FALSE(mark.IsActive());
  EXPECT_EQ(Camera::Main()->depth, 0);
}

TEST(QzCaptureHelper, AWatermarkWhoseCameraHasGoneSaysSoAndGivesNoShot) {
  Object& camera = test::Make(R"({"tag": "MainCamera", "Camera": {}})");
  Object& mark = test::Make(R"({"active": false, "Rect": {"size": 10}, "Image": {}})", &test::MakeCanvas());
  ASSERT_TRUE(QzCaptureHelper::CaptureScreen(false));
  std::vector<QzCaptureHelper::TexturePtr> answers;
  QzCaptureHelper::AppendWatermarkTemplate(mark, [&](const auto& texture) { answers.push_back(texture); }, 0.1f, 5);
  // The camera goes after the watermark was asked for but before its first late step, so the step
  // has to look for it again.
  camera.Destroy();

  const Tracked listening;
  std::vector<std::string> lines;
  // Lines of every level are kept, so the message about the camera must be the only thing logged
  // in all 30 frames.
  Log::written.Add(&listening, [&](Log::Level, const std::string& line) { lines.push_back(line); });
  for (int frame = 0; frame < 30; ++frame) {
    test::RunFrames();
    QzCaptureHelper::LateUpdateAppendWatermark();
  }
  EXPECT_THAT(answers, ElementsAre(nullptr));
  EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("not found the mainCamera")));
  EXPECT_FALSE(mark.IsActive());
}

}  // namespace
}  // namespace nayvo
