#include "framework/msg_handle.h"

#include <algorithm>

#include "engine/core/error.h"

namespace nayvo {
namespace {

/// Counts one more for as long as it lives, also when an exception passes.
class Counted {
 public:
  explicit Counted(int& count) : count_(++count) {}
  ~Counted() { --count_; }

 private:
  int& count_;
};

}  // namespace

MsgHandle& MsgHandle::Instance() {
  // Never destroyed: components may still remove their listeners while the program ends.
  static MsgHandle* const bus = new MsgHandle;
  return *bus;
}

void MsgHandle::Append(Define::Msg id, const Tracked* owner, Call call) {
  std::vector<Listener>& listeners = ListenerDictionary[id];
  // Sweeping during a dispatch would shift the list under it, and a living listener would miss its turn.
  if (openDispatches_ == 0) std::erase_if(listeners, [](const Listener& listener) { return listener.owner.IsStale(); });
  listeners.push_back({owner, std::move(call)});
}

void MsgHandle::Remove(Define::Msg id, const Tracked* owner) {
  std::vector<Listener>& listeners = ListenerDictionary[id];
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                 [owner](const Listener& listener) { return listener.owner.Get() == owner; });
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void MsgHandle::Deliver(const Message& message) {
  const Counted dispatch(openDispatches_);
  for (std::size_t i = 0; i < ListenerDictionary[message.id].size(); ++i) {
    // A copy, because the call may change the list.
    const Listener listener = ListenerDictionary[message.id][i];
    if (!listener.owner.IsStale()) listener.call(message);
  }
}

void MsgHandle::Message::ThrowMismatch() const {
  throw Error("A listener of message {} cannot take its payload of {} values", static_cast<int>(id), payload.size());
}

}  // namespace nayvo
