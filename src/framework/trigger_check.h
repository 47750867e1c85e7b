#pragma once

#include "framework/contact_relay.h"

namespace nayvo {

/// Hands an object's trigger contacts to callbacks, which get the other collider.
class TriggerCheck : public ContactRelay<Collider&> {
 public:
  /// Replaces all three callbacks of the object's check, adding one if need be. Null when there is no object.
  static TriggerCheck* RegistTrigger(Object* child, Call enterCall, Call stayCall = {}, Call exitCall = {}) {
    return Bind<TriggerCheck>(child, enterCall, stayCall, exitCall);
  }

  void OnTriggerEnter(Collider& other) override { Run(enterCall, other); }
  void OnTriggerStay(Collider& other) override { Run(stayCall, other); }
  void OnTriggerExit(Collider& other) override { Run(exitCall, other); }
};

}  // namespace nayvo
