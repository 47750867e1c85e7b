#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/define.h"
#include "engine/core/handle.h"

namespace nayvo {

template <class... Parameters>
using GllobalDelegate = std::function<void(Parameters...)>;

inline namespace MiniFramework {

/// The message bus, on which windows, mini-games and the save talk without knowing each other. Main thread only.
///
///     MsgHandle::Instance().Add(Define::Msg::SHOW_TIP, this, &MainView::OnShowTip);
///     MsgHandle::Instance().Add(Define::Msg::Update_Pro, this, [this](float progress) { ... });
///     MsgHandle::Instance().Dispatcher(Define::Msg::SHOW_TIP, true);
///
/// A listener ends with its owner, so only one that should stop earlier needs removing.
class MsgHandle {
 public:
  static MsgHandle& Instance();

  /// Appends a listener of zero to three parameters. Added twice, it is called twice.
  template <class Callable>
  void Add(Define::Msg id, const Tracked* owner, Callable listener) {
    Append(id, owner, Unpacking(std::function(std::move(listener))));
  }

  template <class Self, class Class, class... Parameters>
  void Add(Define::Msg id, Self* owner, void (Class::*method)(Parameters...)) {
    Add(id, owner, [owner, method](Parameters... values) { (owner->*method)(values...); });
  }

  /// Removes the listener that `owner` added last for this id, if there is one.
  void Remove(Define::Msg id, const Tracked* owner);

  /// Calls the id's listeners at once, in the order they were added.
  ///
  /// The list is walked live: a listener added meanwhile is called too, and one that removes itself makes the next miss
  /// this message. Each value must have the type of its parameter, except that an int may go to a float. A mismatch
  /// throws Error; that, or whatever a listener throws, ends the dispatch and reaches the sender.
  template <class... Values>
  void Dispatcher(Define::Msg id, const Values&... values) {
    const std::array<std::any, sizeof...(Values)> payload{Pack(values)...};
    Deliver({id, payload});
  }

  /// Forgets every listener.
  void Dispose() { ListenerDictionary.clear(); }

 private:
  struct Message {
    Define::Msg id;
    std::span<const std::any> payload;

    template <class T>
    T ValueAt(std::size_t index) const {
      if (const T* value = std::any_cast<T>(&payload[index])) return *value;
      if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::any_cast<int>(&payload[index])) return static_cast<float>(*whole);
      }
      ThrowMismatch();
    }

    [[noreturn]] void ThrowMismatch() const;
  };

  using Call = std::function<void(const Message&)>;

  struct Listener {
    Owner owner;
    Call call;
  };

  template <class T>
  static std::any Pack(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(value);
    } else {
      return value;
    }
  }

  template <class... Parameters>
  static Call Unpacking(GllobalDelegate<Parameters...> listener) {
    return [listener = std::move(listener)](const Message& message) {
      if (message.payload.size() != sizeof...(Parameters)) message.ThrowMismatch();
      [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        listener(message.ValueAt<std::remove_cvref_t<Parameters>>(Index)...);
      }(std::index_sequence_for<Parameters...>());
    };
  }

  void Append(Define::Msg id, const Tracked* owner, Call call);
  void Deliver(const Message& message);

  std::map<Define::Msg, std::vector<Listener>> ListenerDictionary;
  int openDispatches_ = 0;
};

}  // namespace MiniFramework

}  // namespace nayvo
