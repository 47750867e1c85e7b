/*
 * Instantiates JSON templates registered as resources in memory, and checks both what they build
 * and how they fail. Includes, overrides and links between objects are resolved while a template
 * is built, and a mistake must give an error that names the file and the culprit. The resource
 * tests then check how long loaded assets live and what a missing or damaged one gives.
 */
#include "engine/scene/template.h"

#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/frames.h"
#include "support/probe.h"

namespace nayvo {
namespace {

using namespace test;
using testing::AllOf;
using testing::HasSubstr;

TEST(Template, IncludesOverridesAndLinksItsObjects) {
  Resources::AddFile("Kit/Lamp.json", R"({"children": [
      {"name": "Bulb", "Probe": {"number": 1, "other": "../Switch"}}, {"name": "Switch", "Probe": {}}]})");
  // The include is found despite its different case. Overrides go by object name, and null takes a
  // component away. The second include has no name of its own, so it is called Lamp after its
  // template.
  Object& room = Make(R"({"children": [
      {"include": "kit/LAMP", "name": "Tall", "layer": 8,
       "overrides": {"Bulb": {"position": [0, 2, 0], "Probe": {"number": 7}}, "Switch": {"Probe": null}}},
      {"include": "Kit/Lamp"}]})");

  const auto& bulb = room.Require<Probe>("Tall/Bulb");
  EXPECT_EQ(bulb.number, 7);
  // The path is relative to the bulb, so it leads to the switch of the same copy and not to that
  // of the other lamp.
  EXPECT_EQ(bulb.other, &room.Child("Tall/Switch"));
  EXPECT_EQ(bulb.GetObject().layer, 8);
  EXPECT_EQ(bulb.GetObject().Position().y, 2);
  EXPECT_FALSE(bulb.other->Get<Probe>());
  EXPECT_EQ(room.Require<Probe>("Lamp/Bulb").number, 1) << "the included template itself is unchanged";
}

TEST(Template, BadContentNamesItsFileAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "parse error"},
      {R"({"include": "Bad"})", "includes itself"},
      {R"({"include": "Absent"})", "Absent"},
      {R"({"Nonesuch": {}})", "Nonesuch"},
      {R"({"postion": [0, 0, 0]})", "postion"},
      {R"({"overrides": {"x": {}}})", "\"x\""},
      {R"({"children": [{"Probe": {"numbr": 1}}]})", "numbr"},
      {R"({"Probe": {"number": "one"}})", "number"},
      {R"({"Probe": {"other": "Nobody"}})", "Nobody"},
  };
  // Each turn replaces the same resource, so an earlier, cached Bad.json must not be served again.
  for (const auto& [json, complaint] : cases) {
    Resources::AddFile("Bad.json", json);
    EXPECT_THAT(ErrorOf([] { Instantiate("Bad"); }), AllOf(HasSubstr("Bad.json"), HasSubstr(complaint)));
    // Even a mistake deep in a child has to undo the objects already built.
    EXPECT_TRUE(Scene::Roots().empty()) << json;
  }
}

TEST(Resources, KeepWhatIsHeldOrAskedForAndFreeTheRest) {
  for (const char* name : {"Held.json", "Asked.json", "Idle.json"}) Resources::AddFile(name, "{}");
  const auto held = Resources::Load<Template>("Held");
  // Weak pointers do not keep the templates alive, so they show what the cache itself lets go.
  const std::weak_ptr<Template> asked = Resources::Load<Template>("Asked"), idle = Resources::Load<Template>("Idle");
  for (int scene = 0; scene < 20; ++scene) {
    // Asked is loaded again after each round and so never stays unused for long, whereas Idle goes
    // without a request for all 20.
    Resources::ForgetIdle();
    Resources::Load<Template>("Asked");
  }
  // Compares pointers: as long as someone holds a template, loading it returns that same instance
  // and not a second copy.
  EXPECT_EQ(Resources::Load<Template>("Held"), held);
  EXPECT_FALSE(asked.expired());
  EXPECT_TRUE(idle.expired());
}

TEST(Resources, MissingIsNullAndMalformedNamesTheFile) {
  Resources::AddFile("Junk.glb", "glTF and then nonsense");
  Resources::AddFile("Junk.png", "not a picture");
  EXPECT_EQ(Resources::Load<Texture>("Absent"), nullptr);
  // A name that climbs out of the folder gives no contents, in the same quiet way as an absent
  // one.
  EXPECT_EQ(Resources::Read("../CMakeCache", ".txt"), std::nullopt);
  EXPECT_THAT(ErrorOf([] { Instantiate("Junk"); }), HasSubstr("Junk.glb"));
  EXPECT_THAT(ErrorOf([] { Resources::Load<Texture>("Junk"); }), HasSubstr("Junk.png"));
  EXPECT_THAT(ErrorOf([] { Make("{}").Child("Door"); }), AllOf(HasSubstr("Door"), HasSubstr("Inline.json")));
}

}  // namespace
}  // namespace nayvo
