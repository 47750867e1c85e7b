/*
 * Checks where rectangles end up on the screen and what is drawn for them. Objects are built from
 * JSON under a canvas of 1080 by 1920 units, shown at half that size in pixels, and Edges converts
 * the resulting screen areas back into canvas units for comparison. Later tests change the screen,
 * a size or a child's active state, and look at how dependent rectangles follow.
 */
#include <gmock/gmock.h>

#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

/// In canvas units from the bottom left of the screen: left, bottom, right, top.
Vec4 Edges(const Object& object) {
  const Rect area = Canvas::ScreenArea(object);
  return Vec4(area.min, area.max) / Canvas::ScaleFactor();
}

TEST(UiLayout, PlacesRectanglesByAnchorPivotAndMargin) {
  // The anchor gives the origin, "at" the pivot's offset from it. For "top-right", (1080, 1920) +
  // (-100, -50) puts the centre at (980, 1870), and a size of 80 reaches 40 to each side. Margins
  // run left, top, right, bottom. Along a stretched axis the size is added to the anchored width:
  // 1080 - 80 = 1000.
  const std::pair<std::string, Vec4> cases[] = {
      {R"({})", {0, 0, 1080, 1920}},
      {R"({"size": [200, 100]})", {440, 910, 640, 1010}},
      {R"({"anchor": "top-right", "at": [-100, -50], "size": 80})", {940, 1830, 1020, 1910}},
      {R"({"anchor": "bottom", "pivot": [0, 0], "at": [10, 20], "size": [100, 50]})", {550, 20, 650, 70}},
      {R"({"margin": [10, 20, 30, 40], "pivot": [0.2, 1]})", {10, 40, 1050, 1900}},
      {R"({"anchor": "fill-top", "pivot": [0.5, 1], "size": [-80, 300]})", {40, 1620, 1040, 1920}},
      {R"({"anchor": [0.5, 0, 1, 0.25]})", {540, 0, 1080, 480}},
  };
  Object& canvas = MakeCanvas();
  for (const auto& [rect, edges] : cases) {
    EXPECT_CLOSE(Edges(Make(R"({"Rect": )" + rect + "}", &canvas)), edges, 0.01f) << " for " << rect;
  }
}

TEST(UiLayout, AMovedObjectKeepsItsOffsetWhenTheScreenChangesShape) {
  Object& group = Make(R"({"children": [{"Rect": {"anchor": "right", "at": [-100, 0], "size": 100}}]})", &MakeCanvas());
  Object& corner = group.Child(0);
  corner.SetLocalPosition(corner.LocalPosition() + Vec3(-50, 30, 0));
  // The height is unchanged, so the scale stays at a half and the canvas becomes 1440 units wide.
  // The centre is then at 1440 - 150 = 1290, which gives edges at 1240 and 1340.
  Screen::width = 720;
  RunFrames();
  EXPECT_CLOSE(corner.Require<RectTransform>().AnchoredPosition(), Vec2(-150, 30), 0.01f);
  EXPECT_CLOSE(Edges(corner), Vec4(1240, 940, 1340, 1040), 0.01f);
}

TEST(UiLayout, ResizingAStretchedRectangleMovesItsAnchoredChildren) {
  Object& list = Make(R"({"Rect": {"anchor": "fill-top", "pivot": [0.5, 1]},
                          "children": [{"Rect": {"anchor": "bottom", "size": 20}}]})",
                      &MakeCanvas());
  // Sets the real size, not the difference from the anchors: 1000 units centred in 1080 leave 40
  // on each side. The child's centre follows the new bottom edge, 1920 - 500 = 1420.
  list.Require<RectTransform>().SetSize({1000, 500});
  EXPECT_CLOSE(Edges(list), Vec4(40, 1420, 1040, 1920), 0.01f);
  EXPECT_CLOSE(Edges(list.Child(0)), Vec4(530, 1410, 550, 1430), 0.01f);
}

TEST(UiLayout, AStackCentresItsActiveChildren) {
  Object& row = Make(R"({"Rect": {"size": 100}, "Stack": {"spacing": 20}, "children": [
                           {"Rect": {"size": 100}}, {"Rect": {"size": 50}}, {"Rect": {"size": 200}}]})",
                     &MakeCanvas());
  // The hidden child takes neither width nor spacing. The other two need 100 + 20 + 200 = 320
  // units, so they start at -160 and have their centres at -110 and 60.
  row.Child(1).SetActive(false);
  RunFrames();
  EXPECT_FLOAT_EQ(row.Child(0).LocalPosition().x, -110);
  EXPECT_FLOAT_EQ(row.Child(2).LocalPosition().x, 60);
}

TEST(UiDrawing, BatchesWhatItCanAndLeavesOutWhatCannotBeSeen) {
  Make(R"({"children": [
            {"Image": {}}, {"CanvasGroup": {"alpha": 0.5}, "Image": {}}, {"CanvasGroup": {"alpha": 0}, "Image": {}},
            {"Rect": {"size": 200}, "RectMask": {}, "children": [
              {"Image": {}}, {"Rect": {"at": [300, 0], "size": 100}, "Text": {"text": "outside"}}]}]})",
       &MakeCanvas());
  const DrawList list = Canvas::DrawAll();
  ASSERT_EQ(list.batches.size(), 2u);
  // Two visible images of six vertices each share this batch, and the one with zero alpha adds
  // nothing. Vertex 6 therefore starts the half-transparent image. The masked image needs a batch
  // with its own clip, whose corner is 50 pixels from the centre (270, 480); the text lies wholly
  // outside that clip.
  EXPECT_EQ(list.batches[0].count, 12u);
  EXPECT_CLOSE(list.vertices[6].color, Color(0.5f), 0.001f);
  EXPECT_CLOSE(list.batches[1].clip.min, Vec2(220, 430), 0.01f);
}

}  // namespace
}  // namespace nayvo::test
