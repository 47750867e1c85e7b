/*
 * Sculpts the head from distance fields and hangs the drawn faces just above its skin. `Skull` is
 * the base of it all: the head's mesh adds nose and ears to it, while the patches, the brows and
 * `OnFace` measure from the skull alone. `FaceNode` builds a child for each expression up front
 * and leaves active just those of a default `Face`, so a change of expression is a matter of
 * switching nodes. A change to the skull's measurements therefore moves everything laid on the
 * face.
 */
#include "bake/cast/head.h"

#include "bake/cast/face_drawing.h"
#include "bake/kit/primitives.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

constexpr float kMillimetre = .001f;
constexpr Finish kFaceSkin{.gloss = .04f, .rim = .12f, .glow = .25f, .receive = .3f, .occluded = false};
constexpr Finish kFeature{
    .gloss = 0, .rim = 0, .glow = .5f, .receive = .3f, .seeThrough = true, .castsShadow = false, .occluded = false};

// The distance from `p` to the skin, negative inside. The last argument of each union is the width
// over which the two forms melt together, so cheeks and chin join the cranium without a crease.
float Skull(Person person, Vec3 p) {
  const float cranium = sd::Ellipsoid(p, {0, .015f, -.005f}, {.144f, .15f, .146f});
  if (person == Person::Woman) {
    const float cheeks = sd::Union(cranium, sd::Ellipsoid(p, {0, -.059f, .022f}, {.128f, .092f, .113f}), .03f);
    return sd::Union(cheeks, sd::Ellipsoid(p, {0, -.119f, .068f}, {.05f, .03f, .04f}), .055f);
  }
  const Vec3 jowls = person == Person::Man ? Vec3(.128f, .102f, .114f) : Vec3(.134f, .107f, .116f);
  const float cheeks = sd::Union(cranium, sd::Ellipsoid(p, {0, -.055f, .02f}, jowls), .03f);
  return sd::Union(cheeks, sd::Ellipsoid(p, {0, -.12f, .056f}, {.078f, .04f, .058f}), .05f);
}

float Nose(Person person, Vec3 p) {
  if (person == Person::Woman) return sd::Capsule(p, {0, -.028f, .131f}, {0, -.053f, .144f}, .005f, .0115f);
  if (person == Person::Man) return sd::Capsule(p, {0, -.018f, .132f}, {0, -.053f, .147f}, .008f, .015f);
  return sd::Ellipsoid(p, {0, -.052f, .148f}, {.024f, .021f, .022f});
}

// One ear, at +x, with a hollow cut into its front. `HeadField` mirrors the point to get the
// other.
float Ear(Vec3 p) {
  return sd::Subtract(sd::Ellipsoid(p, {.146f, -.03f, -.002f}, {.02f, .033f, .018f}),
                      sd::Ellipsoid(p, {.156f, -.03f, .015f}, {.009f, .017f, .01f}), .008f);
}

/// Leaning the normals forwards keeps the face evenly lit.
void SoftenLight(Point& point) {
  // The lean grows from nothing at z = 0 to its full strength at z = .04, so the lit face passes
  // into the sides of the head without an edge.
  point.normal = glm::normalize(point.normal + Vec3(0, .12f, .35f) * Ramp(0, .04f, point.position.z));
}

// Projects along z. The picture's middle falls on the area's centre and its edges on the area's
// edges, which matches the mapping in `FaceArea::Draw`.
void LayOn(Shape& shape, const Picture& picture, const FaceArea& area) {
  const Vec2 size = area.size * kMillimetre;
  shape.Project(picture, Vec3(area.centre * kMillimetre, 0), {size.x, 0, 0}, {0, size.y, 0});
}

/// A patch that floats just over the skull. The nose stands through it, which no drawing minds.
Shape Patch(Person person, const FaceArea& area, int columns, float lift) {
  // Taking `lift` off the distance moves the zero surface outwards by that much, so landing on
  // this field means floating above the skin.
  const Field skull = [=](Vec3 p) { return Skull(person, p) - lift; };
  const Vec3 inside(0, -.04f, 0);
  Shape patch = Sheet(columns, 6, [&](float u, float v) {
    // u = 0 is the +x edge and v = 0 the top. For the cheeks, that corner is (0, -60) + (228, 56)
    // / 2 = (114, -32) millimetres.
    const Vec2 place = (area.centre + area.size * (.5f - Vec2(u, v))) * kMillimetre;
    // A corner that misses the head is drawn in towards it.
    Vec3 position(place, .2f);
    while (position.z > .03f && skull(position) > 1e-5f) position.z -= std::max(skull(position), 1e-4f);
    // The loop above steps back by the distance still left, and by at least a tenth of a
    // millimetre so that it cannot stall. It gives up at z = .03, and a point that is still off
    // the surface there is landed by heading for the inside of the head instead.
    return skull(position) > 1e-4f ? Land(skull, position, inside - position) : position;
  });
  // The normals come from the skull's field rather than from the coarse sheet, so that the patch
  // is lit like the skin beneath it.
  return patch.With(kFeature).Each([&](Point& point) {
    point.normal = FieldNormal(skull, point.position);
    SoftenLight(point);
  });
}

void AddFrame(Prop& face, const std::string& name, Shape patch, const Picture& picture, const FaceArea& area,
              bool shown) {
  // The patch arrives by value, so each frame can carry its own picture while the caller reuses
  // the same geometry for the next.
  LayOn(patch, picture, area);
  Prop& frame = face.Child(name);
  frame += patch;
  frame.active = shown;
}

Shape Brow(Person person) {
  const bool father = person == Person::Father;
  const float width = person == Person::Woman ? .0042f : father ? .0105f : .0068f;
  const float height = person == Person::Woman ? .031f : father ? .036f : .027f;
  // The path is given for the +x side, from the inner end outwards. `FaceNode` mirrors the
  // finished shape for the other brow.
  std::vector<Vec3> path;
  for (const Vec2 place : {Vec2(.031f, .004f), Vec2(.052f, .009f), Vec2(.074f, .006f), Vec2(.094f, -.007f)}) {
    path.push_back(OnFace(person, place + Vec2(0, height), .0022f));
  }
  // The radius falls to zero at both ends, which closes the brow in points. It is thickest at .4
  // of the way along.
  const Profile radius{{0, 0}, {.07f, width * .9f}, {.4f, width}, {.8f, width * .6f}, {1, 0}};
  return Sweep(path, radius,
               {.sides = 6, .steps = 14, .flatness = father ? .7f : .4f, .facing = [](Vec3 p) { return p; }})
      .Paint(person == Person::Woman ? 0x74392a
             : father                ? 0xe6e3ea
                                     : 0x43302f)
      .With({.gloss = 0, .rim = 0, .glow = .3f, .receive = .3f, .castsShadow = false, .occluded = false});
}

}  // namespace

Field HeadField(Person person) {
  return [=](Vec3 p) {
    // Folding the point over first lets the single ear serve both sides. The skull and nose are
    // symmetrical, so they are unchanged by it.
    p = sd::Mirror(p);
    return sd::Union(sd::Union(Skull(person, p), Nose(person, p), .014f), Ear(p), .008f);
  };
}

// Starts in front of the face and goes straight back, so x and y stay as given and z alone is
// found. The nose is left out: a place in the middle of the face lands on the skull beneath it.
Vec3 OnFace(Person person, Vec2 place, float lift) {
  return Land([=](Vec3 p) { return Skull(person, p) - lift; }, Vec3(place, .25f), {0, 0, -1});
}

Shape HeadShape(const Figure& figure) {
  // The box has to enclose the whole head. The ears reach furthest, to x = .166.
  Shape head = Sculpt(HeadField(figure.person), Vec3(-.2f), Vec3(.2f), 2300, .0045f);
  LayOn(head, DrawSkin(figure, Complexion::Normal), kSkinArea);
  return head.With(kFaceSkin).Each([](Point& point) {
    const Vec3 p = point.position;
    // The back of the head takes the rim of the picture, clear of the cheeks and of whatever is painted on the face.
    const Vec2 outwards = glm::normalize(point.uv - .5f + 1e-5f);
    // A projection from the front gives the back of the head the same picture, face colours
    // included. From z = .02 back to -.06 the coordinates slide to a circle of radius .49, so a
    // point straight above the middle ends at (.5, .99). The tiny offset keeps the exact middle
    // from being normalized as a zero vector.
    point.uv = glm::mix(point.uv, .5f + outwards * .49f, Ramp(.02f, -.06f, p.z));
    point.openness = 1 - .25f * Ramp(.05f, .12f, p.y) - .22f * Ramp(.1f, .15f, std::abs(p.x));
    SoftenLight(point);
  });
}

Prop FaceNode(const Figure& figure) {
  const Person person = figure.person;
  Prop face(kFaceNode);
  // The blush overlaps the areas of the eyes and the mouth, so it floats lower, at .8 mm against
  // their 1.4 mm, and the surfaces do not fight.
  AddFrame(face, kBlushNode, Patch(person, kCheeksArea, 18, .0008f), DrawBlush(), kCheeksArea, false);
  const Shape eyesPatch = Patch(person, kEyesArea, 20, .0014f);
  // The index is cast straight to the enum, so the names must stand in the order of the `Eyes`
  // values, counted from zero. The mouths below depend on the same rule.
  for (size_t i = 0; i < kEyesNames.size(); ++i) {
    const auto eyes = static_cast<Eyes>(i);
    AddFrame(face, NodeOf(eyes), eyesPatch, DrawEyes(person, eyes), kEyesArea, eyes == Face().eyes);
  }
  const FaceArea mouthArea = MouthArea(person);
  const Shape mouthPatch = Patch(person, mouthArea, 10, .0014f);
  for (size_t i = 0; i < kMouthNames.size(); ++i) {
    const auto mouth = static_cast<Mouth>(i);
    AddFrame(face, NodeOf(mouth), mouthPatch, DrawMouth(person, mouth), mouthArea, mouth == Face().mouth);
  }
  face.Child(kBrowNodes[0]) += Brow(person);
  face.Child(kBrowNodes[1]) += Brow(person).Mirrored();
  face.Child("Mouth", OnFace(person, mouthArea.centre * kMillimetre, 0));
  return face;
}

}  // namespace nayvo::bake
