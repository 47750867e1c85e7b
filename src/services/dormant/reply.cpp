#include "services/dormant/reply.h"

#include <nlohmann/json.hpp>

namespace nayvo {

Json ParseReply(const std::string& text) {
  // Copying a far deeper value would overflow the stack.
  constexpr int kDeepestNesting = 32;
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    return !(tooDeep |= depth > kDeepestNesting);
  };
  Json reply = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  return reply.is_object() && !tooDeep ? reply : Json::object();
}

std::string MemberText(const Json& object, const char* key) {
  const auto member = object.find(key);
  if (member == object.end()) return "";
  if (member->is_string()) return *member;
  return member->is_number() ? member->dump() : "";
}

}  // namespace nayvo
