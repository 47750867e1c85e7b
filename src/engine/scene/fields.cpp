/*
 * Turns JSON values into the types that components use. Member steps to a key and notes it as
 * read, an Into overload converts the value or throws, and RejectUnread finally compares the notes
 * with the keys that are there. Members and items carry the object along, so a nested value can
 * still name objects relative to it.
 */
#include "engine/scene/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/outside_json.h"

namespace nayvo {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
  // One number fills every axis: 2 becomes (2, 2, 2) for a Vec3. A list must have exactly as many
  // entries as the vector.
  if (json.is_number()) return Vector(json.get<float>());
  if (!json.is_array() || json.size() != Vector::length()) {
    throw Error("expected {} numbers, not {}", Vector::length(), json.dump());
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = json[i].get<float>();
  return vector;
}

}  // namespace

// Asking does not count as reading, so RejectUnread still throws for a key that was only asked
// about. A key that holds null is there for Has but gives nothing from Member.
bool Fields::Has(std::string_view key) const { return json_->contains(std::string(key)); }
bool Fields::IsText() const { return json_->is_string(); }
bool Fields::IsNumber() const { return json_->is_number(); }

std::vector<std::string> Fields::Keys() const {
  std::vector<std::string> keys;
  if (!json_->is_object()) throw Error("expected named values, not {}", json_->dump());
  for (const auto& member : json_->items()) keys.push_back(member.key());
  return keys;
}

std::optional<Fields> Fields::Member(std::string_view key) const {
  const auto found = json_->find(std::string(key));
  if (found == json_->end()) return std::nullopt;
  // Noted before the null check, so a key set to null keeps its default and still counts as read.
  read_.push_back(&*found);
  if (found->is_null()) return std::nullopt;
  return Fields(*found, object_);
}

std::vector<Fields> Fields::Items() const {
  if (!json_->is_array()) throw Error("expected a list, not {}", json_->dump());
  std::vector<Fields> items;
  for (const Json& item : *json_) items.emplace_back(item, object_);
  return items;
}

void Fields::RejectUnread() const {
  if (!json_->is_object()) return;
  for (auto member = json_->begin(); member != json_->end(); ++member) {
    // Compares addresses of values, not names, so the JSON must not change between reading and
    // this check. Only this level is covered; a nested object has its own Fields and its own
    // notes.
    if (std::count(read_.begin(), read_.end(), &*member) == 0) throw Error("unknown field \"{}\"", member.key());
  }
}

int Fields::IndexIn(std::initializer_list<std::string_view> names) const {
  const auto name = As<std::string>();
  // The match is exact, case included, and the position in the list becomes the value.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) throw Error("\"{}\" is not one of the choices", name);
  return static_cast<int>(found - names.begin());
}

void Fields::Into(bool& value) const { json_->get_to(value); }
void Fields::Into(int& value) const { value = static_cast<int>(WholeNumberOf(*json_)); }
void Fields::Into(uint32_t& value) const { value = static_cast<uint32_t>(WholeNumberOf(*json_)); }
void Fields::Into(float& value) const { json_->get_to(value); }
void Fields::Into(std::string& value) const { json_->get_to(value); }
void Fields::Into(Vec2& value) const { value = ReadVector<Vec2>(*json_); }
void Fields::Into(Vec3& value) const { value = ReadVector<Vec3>(*json_); }
void Fields::Into(Vec4& value) const { value = IsText() ? ParseColor(As<std::string>()) : ReadVector<Vec4>(*json_); }

void Fields::Into(Curve& value) const {
  std::vector<Curve::Key> keys;
  bool hasSlopes = false;
  for (const Fields& item : Items()) {
    // A key is a list of two numbers, or of four with its slopes. Three fail, because a Vec4 needs
    // four.
    const bool sloped = item.Raw().size() > 2;
    const Vec4 key = sloped ? item.As<Vec4>() : Vec4(item.As<Vec2>(), 0, 0);
    keys.push_back({key[0], key[1], key[2], key[3]});
    hasSlopes |= sloped;
  }
  // One sloped key is enough to take all of them as written, with slopes of 0 for those that gave
  // none. So [[0,0],[1,1]] goes through Curve::Linear, but [[0,0],[1,1,0,2]] does not.
  value = hasSlopes ? Curve{keys} : Curve::Linear(keys);
}

void Fields::Into(Ease& value) const {
  // The names must stay in the order of Ease's values, because the index is cast straight to one.
  value = static_cast<Ease>(
      IndexIn({"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
               "InOutCubic", "InOutQuart", "InQuint", "OutQuint", "InBack", "OutBack", "OutElastic", "OutBounce"}));
}

// An empty path gives the object itself, and a path that leads nowhere throws in Child.
void Fields::Into(Handle<Object>& value) const {
  if (!object_) throw Error("no object can be named here");
  value = object_->Child(As<std::string>());
}

// Copies of the document share this one parse. Fields from Root point into it and must not outlive
// the last copy.
JsonDocument::JsonDocument(const ResourceFile& file) : json_(std::make_shared<Json>(file.ParseJson())) {}

}  // namespace nayvo
