#include "engine/io/call_bridge.h"

#include "engine/scene/scene.h"

namespace nayvo {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string argument;
};

Shell* currentShell = nullptr;
std::vector<Message> queue;

}  // namespace

void CallBridge::SetShell(Shell* shell) { currentShell = shell; }

Shell& CallBridge::GetShell() {
  static Shell silent;
  return currentShell ? *currentShell : silent;
}

void CallBridge::PostMessage(std::string objectName, std::string method, std::string argument) {
  queue.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void CallBridge::DeliverMessages() {
  for (const Message& message : std::exchange(queue, {})) {
    if (Object* target = Scene::Find(message.objectName)) {
      Guarded([&] { target->SendMessage(message.method, message.argument); });
    }
  }
}

}  // namespace nayvo
