/*
 * Measures the nesting of outside data in a pass that builds nothing, and only then lets the JSON
 * be built. Library exceptions from that build become an Error with a byte position or a general
 * reason.
 */
#include "engine/core/outside_json.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace nayvo {
namespace {

constexpr int kDeepestNesting = 128;

/// Follows a document without building it, and stops where it gets too deep.
struct DepthGauge : nlohmann::detail::json_sax_acceptor<Json> {
  bool start_object(size_t) { return ++depth <= kDeepestNesting; }
  bool start_array(size_t) { return ++depth <= kDeepestNesting; }
  bool end_object() { return --depth >= 0; }
  bool end_array() { return --depth >= 0; }

  int depth = 0;
};

bool IsTooDeep(std::string_view bytes, Json::input_format_t format) {
  DepthGauge gauge;
  Json::sax_parse(bytes, &gauge, format, /*strict=*/true, /*ignore_comments=*/true);
  // The 129th open bracket makes its handler return false, which ends the pass with depth at 129.
  // Malformed input ends it at 128 or less.
  return gauge.depth > kDeepestNesting;
}

}  // namespace

Json ParseOutsideJson(std::string_view text) {
  if (IsJsonTooDeep(text)) throw Error("it is nested too deeply");
  try {
    return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    throw Error("it is not valid JSON near byte {}", error.byte);
  } catch (const Json::exception&) {
    throw Error("it holds a number that is out of range");
  }
}

std::int64_t WholeNumberOf(const Json& value) {
  // 2^63 itself is refused, since the largest int64_t is 2^63 - 1 and casting a larger double is
  // undefined.
  if (std::abs(value.get<double>()) >= 0x1p63) throw Error("the number {} is out of range", value.dump());
  return value.get<std::int64_t>();
}

bool IsJsonTooDeep(std::string_view text) { return IsTooDeep(text, Json::input_format_t::json); }
bool IsMessagePackTooDeep(std::string_view bytes) { return IsTooDeep(bytes, Json::input_format_t::msgpack); }

}  // namespace nayvo
