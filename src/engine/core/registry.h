#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/error.h"

namespace nayvo {

/// The classes derived from `Base` that content can name.
template <class Base>
class Registry {
 public:
  using Factory = std::unique_ptr<Base> (*)();

  static bool Add(const char* name, Factory factory) { return Factories().emplace(name, factory).second; }

  static bool Has(const std::string& name) { return Factories().contains(name); }

  /// Throws Error for a name that was not registered.
  static std::unique_ptr<Base> Make(const std::string& name) {
    const auto found = Factories().find(name);
    if (found == Factories().end()) throw Error("there is no class \"{}\"", name);
    return found->second();
  }

 private:
  static std::map<std::string, Factory>& Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
  }
};

/// Write this in a class's source, inside its namespace, to let content name it.
#define NAYVO_REGISTER(Base, Type)                       \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::nayvo::Registry<Base>::Add(#Type, []() -> std::unique_ptr<Base> { return std::make_unique<Type>(); })

}  // namespace nayvo
