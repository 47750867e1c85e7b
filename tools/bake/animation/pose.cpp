/*
 * Builds poses and arms by copying: a call copies the object it is made on, changes the copy and
 * returns it, so calls can be chained and the source stays as it was. Shifted and Moved add to
 * what is already there. The other builders replace their value, so when one of them is repeated
 * the later call wins.
 */
#include "bake/animation/pose.h"

#include <utility>

namespace nayvo::bake {
namespace {

template <class Whole, class Field>
Whole Changed(Whole whole, Field Whole::* field, const Field& value) {
  whole.*field = value;
  return whole;
}

}  // namespace

Arm Arm::Moved(Vec3 offset) const { return Changed(*this, &Arm::at, at + offset); }
Arm Arm::With(const Grip& newGrip) const { return Changed(*this, &Arm::grip, newGrip); }

Pose Pose::Shifted(Vec3 by) const { return Changed(*this, &Pose::shift, shift + by); }
Pose Pose::Hips(Vec3 degrees) const { return Changed(*this, &Pose::hips, degrees); }
Pose Pose::Chest(Vec3 degrees) const { return Changed(*this, &Pose::chest, degrees); }
Pose Pose::Head(Vec3 degrees) const { return Changed(*this, &Pose::head, degrees); }
Pose Pose::Right(const Arm& arm) const { return Changed(*this, &Pose::arms, {arm, arms[1]}); }
Pose Pose::Left(const Arm& arm) const { return Changed(*this, &Pose::arms, {arms[0], arm}); }
Pose Pose::Legs(const Leg& right, const Leg& left) const { return Changed(*this, &Pose::legs, {right, left}); }
Pose Pose::Shrug(float amount) const { return Changed(*this, &Pose::shrug, amount); }
Pose Pose::Feeling(const Face& expression) const { return Changed(*this, &Pose::face, expression); }

Pose Pose::Placed(Vec3 at, Vec3 degrees) const {
  return Changed(Changed(*this, &Pose::place, at), &Pose::facing, degrees);
}

// Swapping the entries is enough for the limbs, because their x counts outwards on either side.
// The trunk has to be flipped by value: hips of {0, -4, 4} become {0, 4, -4}, while a forward bow
// about x stays.
Pose Pose::Mirrored() const {
  Pose other = *this;
  std::swap(other.arms[0], other.arms[1]);
  std::swap(other.legs[0], other.legs[1]);
  for (Vec3* offset : {&other.place, &other.shift}) offset->x *= -1;
  for (Vec3* angles : {&other.facing, &other.hips, &other.chest, &other.head}) *angles *= Vec3(1, -1, -1);
  other.face.browSkew *= -1;
  return other;
}

}  // namespace nayvo::bake
