/*
 * Aims hit tests at two boxes standing one behind the other, then checks the lines drawn for
 * developers. The developer setting is switched on halfway, after the check that no ray is drawn
 * without it.
 */
#include "host/qz_engine_helper.h"

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/io/settings.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace nayvo::test {
namespace {

TEST(QzEngineHelper, AHitTestSeesBehindTheFirstObjectOnlyWhenAskedAndShowsItsRayOnlyToADeveloper) {
  Make(R"({"tag": "MainCamera", "Camera": {}})");
  const Object& near = Make(R"({"position": [0, 0, 3], "BoxCollider": {}})");
  const Object& far = Make(R"({"position": [0, 0, 6], "BoxCollider": {}})");
  RaycastHit hit;
  EXPECT_FALSE(QzEngineHelper::IsScreenPointHitObject(Screen::Size() / 2.f, far, false, &hit));
  EXPECT_EQ(hit.object, &near);
  EXPECT_FALSE(Scene::FindComponent<LineRenderer>());

  Settings::Overlay(R"({"developerPanel": true})");
  EXPECT_TRUE(QzEngineHelper::IsWorldPointHitObject({0, 0, 1}, far, true));
  QzEngineHelper::DebugDrawBounds({Vec3(0), Vec3(1)});
  // Three objects were made above, the ray adds one, and the edges of the bounds add twelve.
  EXPECT_EQ(Scene::Roots().size(), 3u + 1 + 12);
  // The ray is still there after 0.5 seconds and gone by 1.1.
  RunSeconds(0.5f);
  EXPECT_CLOSE(Scene::FindComponent<LineRenderer>()->points.back(), Vec3(0, 0, 5.5f), 0.01f);
  RunSeconds(0.6f);
  EXPECT_FALSE(Scene::FindComponent<LineRenderer>());
}

}  // namespace
}  // namespace nayvo::test
