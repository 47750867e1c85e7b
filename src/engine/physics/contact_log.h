#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace nayvo {

/// Two colliders that touch or overlap.
struct Contact {
  Handle<Collider> a;
  Handle<Collider> b;
  Vec3 point{0};
  /// From `b` towards `a`.
  Vec3 normal{0};
};

/// Remembers one step's contacts, to tell the listeners which of the next step's begin, last and end.
class ContactLog {
 public:
  enum class Kind { kCollisions, kTriggers };

  explicit ContactLog(Kind kind) : kind_(kind) {}

  /// A pair may be listed more than once; its first entry counts.
  void Report(const std::vector<Contact>& contacts);

 private:
  enum class Phase { kEnter, kStay, kExit };

  void TellBoth(const Contact& contact, Phase phase) const;
  /// Tells the listeners of `contact.a`.
  void Tell(const Contact& contact, Phase phase) const;

  Kind kind_;
  std::vector<Contact> last_;
};

}  // namespace nayvo
