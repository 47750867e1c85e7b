#include "services/dormant/reply.h"

#include <nlohmann/json.hpp>

#include "engine/core/logged_attempt.h"
#include "engine/core/outside_json.h"

namespace nayvo {

Json ParseReply(const std::string& text) {
  Json reply;
  LoggedAttempt([&] { reply = ParseOutsideJson(text); }, /*logError=*/false);
  return reply.is_object() ? reply : Json::object();
}

std::string MemberText(const Json& object, const char* key) {
  const auto member = object.find(key);
  if (member == object.end()) return "";
  if (member->is_string()) return *member;
  return member->is_number() ? member->dump() : "";
}

}  // namespace nayvo
