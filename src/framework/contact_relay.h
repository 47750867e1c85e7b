#pragma once

#include <functional>

#include "engine/physics/contact_listener.h"

namespace nayvo {

/// What CollisionCheck and TriggerCheck share: three callbacks, any of which may be empty.
template <class Contact>
class ContactRelay : public ContactListener {
 public:
  using Call = std::function<void(Contact)>;

  Call enterCall;
  Call stayCall;
  Call exitCall;

 protected:
  template <class Relay>
  static Relay* Bind(Object* child, Call enter, Call stay, Call exit) {
    if (!child) return nullptr;
    Relay& relay = child->GetOrAdd<Relay>();
    relay.enterCall = std::move(enter);
    relay.stayCall = std::move(stay);
    relay.exitCall = std::move(exit);
    return &relay;
  }

  /// Takes a copy, because the callback may bind another in its place.
  static void Run(Call call, Contact contact) {
    if (call) call(contact);
  }
};

}  // namespace nayvo
