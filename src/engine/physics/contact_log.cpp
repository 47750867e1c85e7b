/*
 * Compares the pairs of this step with those kept from the last one and turns the difference into
 * enter, stay and exit calls. Report replaces the remembered list first, then sends the exits,
 * then the enters and stays. TellBoth passes a contact on once from either side, and Tell finds
 * that side's listeners and calls the method that fits the kind and phase.
 */
#include "engine/physics/contact_log.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace nayvo {
namespace {

// The order within a pair does not matter: (a, b) matches (b, a), so a pair that is listed the
// other way round next step still counts as lasting.
bool HasPair(const std::vector<Contact>& contacts, const Contact& pair) {
  const Collider* a = pair.a;
  const Collider* b = pair.b;
  return std::ranges::any_of(contacts, [&](const Contact& other) {
    return (other.a.Get() == a && other.b.Get() == b) || (other.a.Get() == b && other.b.Get() == a);
  });
}

// Returns handles, since one listener may destroy the next before its turn. A body on the
// collider's own object is not searched again, or its listeners would be told twice.
std::vector<Handle<ContactListener>> ListenersOf(const Collider& collider) {
  std::vector<Handle<ContactListener>> listeners;
  const auto collect = [&](const Object& object) {
    for (const auto& component : object.Components()) {
      if (auto* listener = dynamic_cast<ContactListener*>(component.get())) listeners.emplace_back(listener);
    }
  };
  collect(collider.GetObject());
  const RigidBody* body = collider.Body();
  if (body && &body->GetObject() != &collider.GetObject()) collect(body->GetObject());
  return listeners;
}

}  // namespace

void ContactLog::Report(const std::vector<Contact>& contacts) {
  const std::vector<Contact> before = std::exchange(last_, {});
  for (const Contact& contact : contacts) {
    if (!HasPair(last_, contact)) last_.push_back(contact);
  }
  // An exit carries the point and normal of the earlier step, the last ones known.
  for (const Contact& contact : before) {
    if (!HasPair(last_, contact)) TellBoth(contact, Phase::kExit);
  }
  for (const Contact& contact : last_) TellBoth(contact, HasPair(before, contact) ? Phase::kStay : Phase::kEnter);
}

void ContactLog::TellBoth(const Contact& contact, Phase phase) const {
  Tell(contact, phase);
  // The normal runs from `b` towards `a`, so it has to flip when the two change places.
  Tell({contact.b, contact.a, contact.point, -contact.normal}, phase);
}

void ContactLog::Tell(const Contact& contact, Phase phase) const {
  using Listener = ContactListener;
  // Indexed by Phase, so both arrays must keep the order enter, stay, exit.
  constexpr std::array kOnCollision{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                    &Listener::OnCollisionExit};
  constexpr std::array kOnTrigger{&Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit};
  if (!contact.a) return;
  for (const Handle<Listener>& handle : ListenersOf(*contact.a)) {
    // An earlier listener may have destroyed any of them.
    Listener* listener = handle;
    if (!listener || !listener->IsRunning() || !contact.b) continue;
    Guarded([&] {
      if (kind_ == Kind::kTriggers) return (listener->*kOnTrigger[static_cast<int>(phase)])(*contact.b);
      (listener->*kOnCollision[static_cast<int>(phase)])(
          {contact.b, contact.b->GetObject(), contact.point, contact.normal});
    });
  }
}

}  // namespace nayvo
