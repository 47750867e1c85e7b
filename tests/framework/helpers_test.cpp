/*
 * Checks small helpers for angles, planes, vector parsing and file hashes, and the binding of
 * callbacks to trigger colliders. The trigger test needs simulated physics; the others only
 * compare results and errors.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "framework/trigger_check.h"
#include "framework/uti.h"
#include "framework/util.h"
#include "support/frames.h"

namespace nayvo::test {
namespace {

TEST(Helpers, WorkOutAnglesPlanesAndVectors) {
  // Each angle of the second vector moves by at most one full turn towards the first: 350 becomes
  // -10 to be near 10, while 720 stops at 360 although 0 would be nearer.
  EXPECT_EQ(Util::GetLatelyVector({10, 350, 0}, {350, 10, 720}), Vec3(-10, 370, 360));
  // The second argument is a direction: two steps of (3, -2, 0) from (0, 4, 0) reach height 0 at x
  // = 6.
  EXPECT_CLOSE(Util::GetIntersectWithLineAndPlane({0, 4, 0}, {3, -2, 0}, kUp, {9, 0, 9}), Vec3(6, 0, 0), 1e-4f);
  EXPECT_EQ(Uti::GetVector("1.5,-2, 3"), Vec3(1.5f, -2, 3));
  for (const char* text : {"", "1,2", "1,2,x", "1,2,3,4"}) EXPECT_THROW(Uti::GetVector(text), Error) << text;
}

TEST(Helpers, HashAFileInLowerCase) {
  const TemporaryFolder folder;
  WriteFile(folder / "abc", "abc");
  EXPECT_EQ(Util::md5file(folder / "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THAT(ErrorOf([&] { Util::md5file(folder / "none"); }), testing::StartsWith("md5file fail, error:"));
}

TEST(Helpers, BindingATriggerAgainReplacesAllItsCallbacks) {
  Object& zone = Make(R"({"BoxCollider": {"size": 1, "isTrigger": true}})");
  Make(R"({"name": "Ball", "position": [0, 2, 0], "SphereCollider": {"radius": 0.2}, "RigidBody": {}})");
  std::string heard;
  const auto old = [&](Collider&) { heard += "old"; };
  TriggerCheck::RegistTrigger(&zone, old, old, old);
  TriggerCheck::RegistTrigger(&zone, [&](Collider& other) { heard += other.GetObject().name; });
  // Long enough for the ball to fall in and out again, so an old callback left for any of the
  // phases would show up.
  RunSeconds(2);
  EXPECT_EQ(heard, "Ball");
  EXPECT_EQ(TriggerCheck::RegistTrigger(nullptr, old), nullptr);
}

}  // namespace
}  // namespace nayvo::test
