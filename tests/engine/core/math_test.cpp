/*
 * Pins down how Euler angles in degrees turn into rotations and read back.
 */
#include <gtest/gtest.h>

#include "support/frames.h"

namespace nayvo {
namespace {

TEST(Math, AnglesPointWhereTheGameExpects) {
  EXPECT_CLOSE(FromEuler({90, 90, 0}) * kForward, -kUp, 1e-5f);
  EXPECT_CLOSE(FromEuler({90, 90, 0}) * kUp, kRight, 1e-5f);
  EXPECT_CLOSE(FromEuler({30, -45, 0}) * kForward, Vec3(-0.6124f, -0.5f, 0.6124f), 1e-3f);
  // Turning about z first takes right to up, which the turn about y leaves alone; in the other
  // order the result would lie along z.
  EXPECT_CLOSE(FromEuler({0, 90, 90}) * kRight, kUp, 1e-5f) << "z is applied before y";
}

TEST(Math, AnglesReadBackFromZeroTo360) {
  const std::pair<Vec3, Vec3> cases[] = {{{30, -45, 0}, {30, 315, 0}},
                                         {{-10, 20, -30}, {350, 20, 330}},
                                         {{90, 90, 0}, {90, 90, 0}},
                                         {{0, 0, 0}, {0, 0, 0}}};
  // Negative angles come back with 360 added, as -45 does as 315.
  for (const auto& [given, read] : cases) EXPECT_CLOSE(ToEuler(FromEuler(given)), read, 0.05f);
}

}  // namespace
}  // namespace nayvo
