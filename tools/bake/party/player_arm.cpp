/*
 * Makes the player's arm, and the picture that tints its hand. The arm is built with the healthy
 * picture, which is plain white and so leaves the skin's own tint alone.
 */
#include "bake/party/player_arm.h"

#include "bake/cast/body.h"
#include "bake/kit/kit.h"

namespace nayvo::bake {

Picture HandSkin(bool sore) {
  Picture skin(128, 128, kWhite);
  if (!sore) return skin;
  skin.Wash({0xffc4d2, {0, 90}, kWhite, {0, 122}});
  // Rows of five, with every other row moved 8 to the right. Mark 7 is the third in the second
  // row, at (68, 43).
  for (int i = 0; i < 22; ++i) {
    const Vec2 place(26 + (i % 5) * 17 + (i / 5 % 2) * 8, 28 + i / 5 * 15);
    skin.Glow(place, Vec2(6), 0xff8a9c).Dot(place, 1.6f, 0xf2607a);
  }
  return skin;
}

Prop PlayerArm() {
  const Figure& man = Man();
  Prop model;
  Prop& arm = model.Child("Arm");
  const Finish skin{.gloss = .04f, .rim = .12f, .glow = .14f, .receive = .5f};
  arm += Lathe({{.046, -.2}, {.037, -.09}, {.027, -.02}, {.02, .005}, {0, .008}}, 18).Paint(man.skin).With(skin);
  arm += Lathe({{.075, -1.2}, {.064, -.4}, {.053, -.17}}, 18).Paint(kMustard);
  arm += Cylinder(.059f, .055f, .014f, 18).At({0, -.19f, 0}).Paint(0xffc862);
  Prop& hand = arm.Child("Hand");
  hand += Cylinder(.034f, .022f, .005f, 18).At({0, -.036f, 0}).Paint(kNavy);
  hand += Cylinder(.019f, .01f, .003f, 14).Turn({-90, 0, 0}).At({0, -.025f, -.03f}).Paint(kCream).With(kGlossy);
  // The wrist must be moved to the origin first, as the rotation into hand space turns about the
  // origin.
  hand += HandShape(man, 2400)
              .At(-man.Arm(kArmLength))
              .Rotate(glm::inverse(HandFrame()))
              .Project(HandSkin(false), {0, .07f, 0}, kRight * .2f, kUp * .22f);
  return model;
}

}  // namespace nayvo::bake
