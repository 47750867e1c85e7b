#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace nayvo {

/// An argument or answer of a call to the shell. A method that answers nothing gives the first alternative.
using NativeValue = std::variant<std::monostate, bool, int, float, std::string>;
using NativeArguments = std::vector<NativeValue>;

/// The answer as the type the caller expects; any other answer reads as false, 0 or the empty text.
template <class T>
T NativeAs(const NativeValue& value) {
  const T* typed = std::get_if<T>(&value);
  return typed ? *typed : T{};
}

/// An object that lives on the shell's side. This base stands for a class the shell does not have.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  virtual NativeValue Call(const std::string& /*method*/, const NativeArguments& /*arguments*/ = {}) { return {}; }
};

/// The program around the game, which owns the device: a phone's activity or the desktop's stand-in for it.
/// Calls are answered at once, on the main thread. This base answers nothing.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual NativeValue CallStatic(const std::string& /*className*/, const std::string& /*method*/,
                                 const NativeArguments& /*arguments*/) {
    return {};
  }
  virtual std::unique_ptr<NativeObject> NewObject(const std::string& /*className*/) {
    return std::make_unique<NativeObject>();
  }
  virtual void OpenUrl(const std::string& /*url*/) {}

  /// Signs the player in with the platform's game service and says whether that worked.
  virtual bool SignIn() { return false; }
};

/// The game's only way to the shell, and the shell's only way back.
class CallBridge {
 public:
  /// The shell that answers from now on. It must outlive its use; null puts the silent one back.
  static void SetShell(Shell* shell);
  static Shell& GetShell();

  /// Queues a by-name call to a scene object. It is delivered when the next frame begins.
  static void PostMessage(std::string objectName, std::string method, std::string argument = {});

  /// Delivers what was queued before this call. The frame loop calls it.
  static void DeliverMessages();
};

}  // namespace nayvo
