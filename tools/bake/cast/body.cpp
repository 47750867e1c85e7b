/*
 * Builds skinned models from garments, up to a complete character. Character joins the bare skin
 * and the clothes into one garment, has Rigged turn that into a renderer with its bones, and then
 * hangs the head, the face node and the holding points on the result. The later steps look up
 * bones by name in the finished model, so Rigged has to come first.
 */
#include "bake/cast/body.h"

#include <stdexcept>

#include "bake/cast/head.h"
#include "bake/kit/occlusion.h"
#include "bake/kit/primitives.h"
#include "bake/rig/face.h"

namespace nayvo::bake {
namespace {

// A distance field that is negative inside the hand. The fingers are joined to each other by a
// plain minimum, which keeps them from melting together, and then blended softly into the palm.
// The thumb, digit 0, comes last with a blend of its own and a thicker root.
float HandField(Vec3 p, float wrist) {
  const float palm = sd::Union(sd::Ellipsoid(p, {0, .044f, 0}, {.033f, .036f, .0145f}),
                               sd::Capsule(p, {0, -.012f, 0}, {0, .012f, 0}, wrist, wrist * .85f), .016f);
  const auto digit = [&](int index) {
    const Finger f = FingerOf(index);
    return std::min(sd::Capsule(p, f.base, f.middle, f.radius * (index == 0 ? 1.3f : 1.06f), f.radius),
                    sd::Capsule(p, f.middle, f.tip, f.radius, f.radius * .86f));
  };
  const float fingers = std::min({digit(1), digit(2), digit(3), digit(4)});
  return sd::Union(sd::Union(palm, fingers, .008f), digit(0), .009f);
}

// A sheet wrapped round the body from height 1.43 down to 1.17. Above 1.335 it is a round column
// and below 1.3 it follows the trunk, with a blend in between, so that the neck runs into the
// chest without an edge.
Shape Neck(const Figure& figure) {
  const float radius = .035f * figure.limbs;
  Shape neck = Sheet(14, 10, [&](float u, float v) {
    const float height = glm::mix(1.43f, 1.17f, v);
    const Vec3 column(-radius * std::sin(u * kTurn), height, radius * std::cos(u * kTurn) - .007f);
    return glm::mix(figure.Trunk(-360 * u, height, -.003f), column, Ramp(1.3f, 1.335f, height));
  });
  return neck.Paint(figure.skin).With(kBareSkin);
}

/// The shade of the armpit would show as a stain once the arm is raised and turned.
void AirUpperArms(Point& point) {
  for (const auto [bone, weight] : point.influences) {
    // Limb bones follow the trunk bones in one equal block per side, so the remainder is the same
    // for left and right.
    const int limbBone = (bone - kTrunkBones) % kLimbBones;
    // At full weight this closes .8 of the gap to fully open: an openness of .5 becomes .9.
    if (limbBone == kShoulder || limbBone == kUpperArm) point.openness = glm::mix(point.openness, 1.f, .8f * weight);
  }
}

Prop* Search(Prop& prop, const std::string& name) {
  if (prop.name == name) return &prop;
  for (Prop& child : prop.children) {
    if (Prop* found = Search(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Shape HandShape(const Figure& figure, int triangles, float ease) {
  // Divided by the hand's size because the shape is scaled by it below. An arm radius of .03 at
  // size 1.2 is modelled as .025 and comes out as .03 again, flush with the arm.
  const float wrist = figure.ArmRadius(kArmLength) / figure.handSize;
  // Subtracting from the distance moves the surface outwards. This too happens before scaling, so
  // the ease grows with the hand.
  const Field field = [=](Vec3 p) { return HandField(p, wrist) - ease; };
  return Sculpt(field, {-.085f, -.045f, -.035f}, {.075f, .15f, .045f}, triangles, .0022f)
      .PaintBy([&](Vec3 p) { return figure.skin.Mixed(0xff9d8a, .3f * Ramp(.02f, .13f, p.y)); })
      .With({.gloss = .04f, .rim = .12f, .glow = .14f, .receive = .5f, .occluded = false})
      .Scale(figure.handSize)
      .Rotate(HandFrame())
      .At(figure.Arm(kArmLength));
}

Garment BareSkin(const Figure& figure) {
  Garment skin(figure);
  skin.Add(Neck(figure), Region::Trunk);
  skin.AddPair(HandShape(figure, 900), Region::Hand);
  return skin;
}

Prop Rigged(const std::string& name, const std::string& renderer, const Garment& garment) {
  const Skeleton skeleton(garment.figure);
  Prop model(name);
  Prop& mesh = model.Child(renderer);
  mesh.shapes = garment.shapes;
  mesh.bones = skeleton.Names();
  // Stands in for the head, which has its own renderer, so that the neck and collar are still
  // shaded by it.
  const Shape head = Ball({.14f, .155f, .14f}).At(kHeadCentre);
  BakeOcclusion(mesh, {.reach = .07f, .strength = .7f}, {head});
  // Has to follow the baking, whose shade it softens.
  mesh.EachShape([](Shape& shape) { shape.Each(AirUpperArms); });

  // Marks the bones that really move a point. An influence of zero weight does not count.
  std::vector<bool> used(kBones);
  for (const Shape& shape : mesh.shapes) {
    for (const Point& point : shape.points) {
      for (const Influence& influence : point.influences) {
        if (influence.weight > 0) used[influence.bone] = true;
      }
    }
  }
  skeleton.AddTo(model, used);
  return model;
}

Prop& NodeNamed(Prop& prop, const std::string& name) {
  if (Prop* found = Search(prop, name)) return *found;
  throw std::runtime_error(prop.name + " has no node " + name);
}

void AddHoldingPoint(Prop& model, const Figure& figure, Side side) {
  const std::string letter = side == Side::Right ? "R" : "L";
  const std::string name = figure.person == Person::Woman ? "location_" + letter + "_Hand" : "Point_" + letter;
  // The hand's node must already be in the model, or NodeNamed throws.
  Prop& hand = NodeNamed(model, Skeleton(figure)[BoneOf(side, kHand)].name);
  Prop& point = hand.Child(name, HandFrame() * kHoldingPoint * figure.handSize);
  point.rotation = HandFrame();
  if (side == Side::Right) return;
  // Mirrors the right hand's point across the middle of the body: x changes sign in the position,
  // y and z in the rotation.
  point.position.x *= -1;
  point.rotation.y *= -1;
  point.rotation.z *= -1;
}

Prop Character(const std::string& name, const Garment& clothes) {
  const Figure& figure = clothes.figure;
  const Skeleton skeleton(figure);
  Garment body = BareSkin(figure);
  body.Add(clothes);
  Prop model = Rigged(name, name + "_body", body);

  Prop& head = model.Child(name + "_01");
  head += Skinned(HeadShape(figure).At(kHeadCentre), figure, Region::Head);
  head.bones = skeleton.Names();

  Prop& face = NodeNamed(model, skeleton[kHead].name).Child(FaceNode(figure));
  // Undoes the rest rotation of the head bone, so that the face node stands straight in the bind
  // pose. The position below is brought into the bone's frame by this same rotation, so it must be
  // set first.
  face.rotation = glm::inverse(skeleton[kHead].rotation);
  face.position = face.rotation * (kHeadCentre - skeleton[kHead].position);
  for (const Side side : {Side::Right, Side::Left}) AddHoldingPoint(model, figure, side);
  return model;
}

}  // namespace nayvo::bake
