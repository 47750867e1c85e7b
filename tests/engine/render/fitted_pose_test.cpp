/*
 * Checks how triangles are chosen for a given eye and gathered into compact buffers. Fit takes the
 * vertices, a number that stands for the pose, the index lists needed and the eye; Drawn and
 * Caster then give ranges into Indices, which in turn point into Vertices. Fit returns whether it
 * did any work, so the order of calls in the second test matters: each one is judged against the
 * one before.
 */
#include "engine/render/fitted_pose.h"

#include <gtest/gtest.h>

namespace nayvo {
namespace {

/// A square's corners, clockwise as seen from -z, after a vertex that nothing uses.
std::vector<Vertex> Corners() {
  std::vector<Vertex> corners(5);
  const Vec3 places[] = {{9, 9, 9}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
  for (size_t i = 0; i < corners.size(); ++i) corners[i].position = places[i];
  return corners;
}

TEST(FittedPose, KeepsWhatFacesTheEyeAndWhatIsNearlyEdgeOn) {
  const std::vector<Vertex> corners = Corners();
  // One triangle in both windings, so that from either side exactly one of the two faces the eye.
  const std::vector<uint32_t> both = {1, 2, 3, 3, 2, 1};
  const struct {
    // With w = 1 this is a point; with w = 0 it is a direction, and (0, 0, -1, 0) keeps the same
    // triangle as the point at z = -8.
    Vec4 eye;
    std::vector<uint32_t> kept;
  } cases[] = {
      {{0, 0, -8, 1}, {1, 2, 3}},
      {{0, 0, 8, 1}, {3, 2, 1}},
      {{0, 0, -1, 0}, {1, 2, 3}},
      {{10, 0, 0.01f, 1}, {1, 2, 3, 3, 2, 1}},
  };
  for (const auto& [eye, kept] : cases) {
    FittedPose pose;
    ASSERT_TRUE(pose.Fit(corners, 1, {{.drawn = both}}, eye));
    const Mesh::Section drawn = pose.Drawn(0);
    std::vector<uint32_t> original;
    for (uint32_t i = drawn.first; i < drawn.first + drawn.count; ++i) {
      // Fitting renumbers the vertices, so each is traced back to its corner by position, which
      // works because no two corners share one.
      original.push_back(static_cast<uint32_t>(
          std::find_if(corners.begin(), corners.end(),
                       [&](const Vertex& v) { return v.position == pose.Vertices()[pose.Indices()[i]].position; }) -
          corners.begin()));
    }
    EXPECT_EQ(original, kept) << eye.x << " " << eye.z;
  }
}

TEST(FittedPose, GathersOnlyTheVerticesUsedAndFitsAgainOnlyWhenSomethingChanged) {
  const std::vector<Vertex> corners = Corners();
  const std::vector<uint32_t> square = {1, 2, 3, 1, 3, 4};
  const std::vector<uint32_t> back = {3, 2, 1};
  const std::vector<FittedPose::Need> needs = {{.drawn = square, .caster = back}};
  const Vec4 eye(0, 0, -8, 1);
  FittedPose pose;
  ASSERT_TRUE(pose.Fit(corners, 1, needs, eye));
  EXPECT_EQ(pose.Vertices().size(), 4u) << "the unused vertex is left out";
  EXPECT_EQ(pose.Vertices()[0].position, corners[1].position) << "in the order of use";
  EXPECT_EQ(pose.Drawn(0).count, 6u);
  const std::optional<Mesh::Section> caster = pose.Caster(0);
  ASSERT_TRUE(caster);
  EXPECT_EQ(caster->count, 3u) << "a shadow keeps what faces away";
  // The caster's list starts with corner 3. Drawing used the corners in the order 1, 2, 3, 4, so
  // corner 3 is now vertex 2.
  EXPECT_EQ(pose.Indices()[caster->first], 2u) << "over the same vertices";

  EXPECT_FALSE(pose.Fit(corners, 1, needs, eye));
  // Only the number differs here, and that alone is enough to fit again, though the corners are
  // the same.
  EXPECT_TRUE(pose.Fit(corners, 2, needs, eye)) << "a new pose";
  EXPECT_TRUE(pose.Fit(corners, 2, needs, Vec4(0, 0, 8, 1))) << "another eye";
  // From the far side both triangles of the square face away, so the range is empty rather than
  // absent.
  EXPECT_EQ(pose.Drawn(0).count, 0u);
  EXPECT_TRUE(pose.Fit(corners, 2, {{.drawn = back}}, Vec4(0, 0, 8, 1))) << "another form";
  EXPECT_EQ(pose.Drawn(0).count, 3u);
  // A need without a caster list gives no section at all, unlike a list of which nothing is left.
  EXPECT_FALSE(pose.Caster(0));
}

}  // namespace
}  // namespace nayvo
