/*
 * Checks the character's outfits and moods, and the reuse of effect objects. The outfit test goes
 * through each row of the skin table and changes clothes by message, as the game does. The mood
 * test sets states one after another on the same character, and the effect test tells objects
 * apart by their handles.
 */
#include "framework/role/role.h"

#include <gtest/gtest.h>

#include "data/tables/skin_template.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "framework/msg_handle.h"
#include "framework/resource_manager.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;

TEST(RoleAni, EveryOutfitJoinsHerInMidMotion) {
  Object& girl = Instantiate("Characters/Girl");
  girl.Require<RoleAni>().SetTrigger("walk");
  for (const auto& [key, row] : SkinTemplate::Dic()) {
    // Changes the outfit at a different point of the walk each time. A part that began its
    // animation from the start would have its hips elsewhere.
    RunSeconds(0.37f);
    MsgHandle::Instance().Dispatcher(Define::Msg::CHANGE_SKIN, row->key);
    RunFrames();
    // The resource column lists parts separated by commas, and each becomes a child beside the
    // base one.
    ASSERT_EQ(girl.ChildCount(), 1 + std::ssize(Split(row->res, ","))) << key;
    const Vec3 hips = girl.Child("Role01/Bip001/Bip001_Pelvis").Position();
    for (const Object* part : girl.Children()) {
      EXPECT_EQ(part->Require<Animator>().StateName(), "walk") << part->name;
      EXPECT_CLOSE(part->Child("Bip001/Bip001_Pelvis").Position(), hips, 1e-5f) << part->name;
    }
  }
}

TEST(Role, TearsSweatAndFaceFollowTheState) {
  auto& girl = Instantiate("Characters/GirlRole").Require<Role>();
  const Object& head = girl.GetObject().Child("Role").Child(RoleAni::kHeadPath);
  // Bound once, so a state has to change the texture of this same material, not put another in its
  // place.
  const Material& face = girl.GetObject().Require<MeshRenderer>("Role/Role01/Role01_01").materials[0];
  struct Case {
    Role::STATE state;
    bool tears, sweat;
    const char* texture;
  };
  // The order counts: good must clear the tears left by miss, and the last case must bring back
  // both the tears and the plain face after vomit.
  const Case cases[] = {{Role::STATE::miss, true, false, "Role01_01"},
                        {Role::STATE::good, false, true, "Role01_01"},
                        {Role::STATE::pepper, false, false, "Role01_01_01"},
                        {Role::STATE::vomit, false, false, "Role01_01_03"},
                        {Role::STATE::jisuan2, true, false, "Role01_01"}};
  for (const Case& each : cases) {
    girl.SetState(each.state);
    RunSeconds(0.5f);
    EXPECT_EQ(head.Child("yanlei").IsActive(), each.tears);
    EXPECT_EQ(head.Child("han").IsActive(), each.sweat);
    // Compares the textures themselves, which relies on loading the same path giving the same
    // texture.
    EXPECT_EQ(face.GetTexture("_MainTex"), Resources::Load<Texture>(std::string("Skin/face/") + each.texture));
  }
}

TEST(Effects, AreReusedOldestFirstOrDestroyed) {
  Resources::AddFile("Spark.json", "{}");
  const auto play = [](float seconds, bool reused) -> Handle<Object> {
    return ResourceManager::PlayEffect("Spark", kUp, Vec3(1), seconds, reused);
  };
  // Started first, slow ends last. The two reusable effects are handed out in the order in which
  // they ended, so quick comes back before slow, and a third request finds none left and gets a
  // new object.
  const Handle<Object> slow = play(0.5f, true), quick = play(0.1f, true), once = play(0.1f, false);
  RunSeconds(0.6f);
  EXPECT_FALSE(once);
  EXPECT_FALSE(slow->IsActive());
  EXPECT_EQ(play(1, true), quick);
  EXPECT_EQ(play(1, true), slow);
  EXPECT_TRUE(slow->IsActive());
  EXPECT_NE(play(1, true), slow);
}

}  // namespace
}  // namespace nayvo
