#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"

namespace nayvo::test {

/// Writes down the contacts that begin and end, as "hit table" or "left door".
struct ContactDiary : ContactListener {
  void OnCollisionEnter(const Collision& collision) override {
    if (entries.empty()) first = collision;
    entries.push_back("hit " + collision.object->name);
  }
  void OnCollisionExit(const Collision& collision) override { entries.push_back("off " + collision.object->name); }
  void OnTriggerEnter(Collider& other) override { entries.push_back("entered " + other.GetObject().name); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { entries.push_back("left " + other.GetObject().name); }

  std::vector<std::string> entries;
  Collision first;
  int stays = 0;
};

}  // namespace nayvo::test
