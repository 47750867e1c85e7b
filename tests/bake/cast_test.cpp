/*
 * Checks the baked characters against what the game expects of them: the children and animation
 * states it looks up by name, a face that stays whole in motion, food that reaches the mouth, and
 * outfits that fit. The tests instantiate the real templates, drive them through Role and RoleAni,
 * let frames run and measure the scene that results.
 */
#include <gmock/gmock.h>

#include "data/tables/skin_template.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "framework/role/role.h"
#include "support/frames.h"

namespace nayvo {
namespace {

const std::string kHerChest = "Role/Role01/Bip001/Bip001_Pelvis/Bip001_Spine/Bip001_Spine1/";
const std::string kHerHead = kHerChest + "Bip001_Neck/Bip001_Head";
const std::string kHerHand =
    kHerChest + "Bip001_R_Clavicle/Bip001_R_UpperArm/Bip001_R_Forearm/Bip001_R_Hand/location_R_Hand";
// His arm hangs from the neck and hers from the chest, and his bones are spelled with spaces where
// hers have underscores, so the paths cannot be shared.
const std::string kHisNeck = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/";
const std::string kHisHead = kHisNeck + "Bip001 Head";
const std::string kHisHand = kHisNeck + "Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Point_R";

// Counts the direct children that are active, start with the prefix and have a mesh to draw; a
// hidden frame of the face does not count.
int ShownFrames(Object& face, std::string_view prefix) {
  return std::ranges::count_if(face.Children(), [&](Object* frame) {
    return frame->IsActive() && frame->name.starts_with(prefix) && frame->Get<MeshRenderer>();
  });
}

TEST(Cast, HasTheChildrenAndStatesThatTheGameNames) {
  const struct {
    std::string path;
    std::vector<std::string> children, states;
  } cast[] = {
      {"GirlRole",
       {kHerHand, kHerHead + "/yanlei", kHerHead + "/han", kHerHead + "/Zvk120_Vomit", kHerHead + "/Zvk120_Pepper"},
       {"idle", "walk", "speak", "equip", "Success1", "Success2", "Lose1", "Lose2"}},
      {"BoyRole", {"Role/" + kHisHand, "Role/" + kHisHead + "/Zvk120_Pepper"}, {"idle", "walk", "speak"}},
      {"Father", {kHisHead}, {"idle"}},
      {"BoyHands", {kHisHand}, {"Blind", "Blind_end", "Yes", "No"}},
      {"BoyHand", {kHisHand}, {"start", "shouhui"}},
      {"GirlHand", {}, {"start"}},
      {"GirlHandBare", {}, {"start"}},
  };
  for (const auto& [path, children, states] : cast) {
    Object& character = Instantiate("Characters/" + path);
    for (const std::string& child : children) EXPECT_TRUE(character.Find(child)) << path << " lacks " << child;
    const auto& known = character.GetInChildren<Animator>()->Controller()->states;
    for (const std::string& state : states) EXPECT_TRUE(known.contains(state)) << path << " lacks " << state;
  }
}

TEST(Cast, EveryRoleStatePlaysWithOnePairOfEyesAndOneMouthThroughout) {
  for (const auto& [path, head] :
       {std::pair{"Characters/GirlRole", kHerHead}, {"Characters/BoyRole", "Role/" + kHisHead}}) {
    Object& character = Instantiate(path);
    Object& face = character.Child(head + "/Face");
    // Counts through the enum by number, from 1 up to jisuan2, so the states between have to be
    // numbered without gaps.
    for (int state = 1; state <= static_cast<int>(Role::STATE::jisuan2); ++state) {
      // Taken before the change: a state that goes on playing the animation of the one before it
      // fails below.
      const std::string before = character.Require<RoleAni>("Role").StateName();
      character.Require<Role>().SetState(static_cast<Role::STATE>(state));
      // Looks after each step and not just at the end, because the face can change in the middle
      // of an animation. The ASSERTs stop at the first bad moment.
      for (int frame = 0; frame < 40; ++frame) {
        test::RunFrames();
        ASSERT_EQ(ShownFrames(face, "Eyes"), 1) << path << " in state " << state;
        ASSERT_EQ(ShownFrames(face, "Mouth"), 1) << path << " in state " << state;
      }
      EXPECT_NE(character.Require<RoleAni>("Role").StateName(), before) << path << " in state " << state;
    }
    character.DestroyNow();
  }
}

TEST(Cast, FoodReachesTheLipsBeforeItIsTakenAway) {
  Object& girl = Instantiate("Characters/GirlRole");
  Object& food = Object::Create("Food");
  girl.Require<Role>().Eat(food, true);
  ASSERT_TRUE(test::RunUntil([&] { return !food.IsActive(); }, 2));
  // Measured where the food was hidden, so food taken away halfway to the mouth fails.
  EXPECT_CLOSE(food.Position(), girl.Child(kHerHead + "/Face/Mouth").Position(), .08f);
}

TEST(Cast, EveryOutfitHasItsPicturesAndDressesHerFromSoleToCrownAsSheMoves) {
  Object& girl = Instantiate("Characters/Girl");
  RoleAni& ani = girl.Require<RoleAni>();
  ani.SetTrigger("sit");
  test::RunSeconds(1);
  // The measure for the outfits below. The limit of 1.2 makes sure that she really sits before
  // anything is compared with it.
  const float seatedHead = ani.head->Position().y;
  ASSERT_LT(seatedHead, 1.2f);

  for (int id = 1001; id <= 1019; ++id) {
    const SkinTemplate& row = *SkinTemplate::Tem(id);
    EXPECT_TRUE(Resources::Load<Texture>("UI/Texture/Skin/" + row.icon) &&
                Resources::Load<Texture>("UI/Texture/Skin/" + row.shadow))
        << id;
    ani.OnChangeSki(id);
    // Lets the new outfit take on her pose before it is measured.
    test::RunFrames();
    Bounds worn;
    // Joins the bounds of her children from the second on; the first is left out.
    for (int part = 1; part < girl.ChildCount(); ++part) worn.Add(VisibleBounds(girl.Child(part)));
    EXPECT_NEAR(worn.min.y, 0, .06f) << id;
    // The top of the outfit must lie .28 to .6 above the head's own position: with the head at
    // 1.0, between 1.28 and 1.6.
    EXPECT_THAT(worn.max.y - seatedHead, testing::AllOf(testing::Gt(.28f), testing::Lt(.6f))) << id;
  }
}

}  // namespace
}  // namespace nayvo
