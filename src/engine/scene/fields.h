#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/time/curve.h"
#include "engine/time/ease.h"

namespace nayvo {

/// The named values of one JSON object, as a component reads them from its template.
///
/// Read leaves its target alone when the key is absent, and throws when the value has the wrong shape. It reads
/// - bool, int, float, std::string, Curve and Ease;
/// - Vec2 and Vec3 from a list or from one number for all axes, and colours from a list or "#RRGGBB[AA]";
/// - Handle<Object> and a Handle of a component, from a path relative to the object ("../Label"; "" is itself);
/// - a shared_ptr of a resource class, from its path;
/// - any struct with `void Load(const Fields&)`, and vectors and optionals of all these.
class Fields {
 public:
  /// The JSON must outlive this. References start from `object`, if there is one.
  explicit Fields(const Json& json, Object* object = nullptr) : json_(&json), object_(object) {}

  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;
  const Json& Raw() const { return *json_; }
  bool IsText() const;
  bool IsNumber() const;
  /// The value under a key, or nothing.
  std::optional<Fields> Member(std::string_view key) const;
  /// The entries of a list.
  std::vector<Fields> Items() const;

  template <class T>
  void Read(std::string_view key, T& value) const {
    try {
      if (const std::optional<Fields> member = Member(key)) member->Into(value);
    } catch (const std::exception& error) {
      throw Error("\"{}\": {}", key, error.what());
    }
  }

  /// An enumeration, by the names of its values from 0 up.
  template <class Enum>
  void Read(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) const {
    if (const std::optional<Fields> member = Member(key)) value = static_cast<Enum>(member->IndexIn(names));
  }

  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    Read(key, fallback);
    return fallback;
  }

  /// Throws for a key that nobody read, which is nearly always a misspelt one.
  void RejectUnread() const;

  void Into(bool& value) const;
  void Into(int& value) const;
  void Into(uint32_t& value) const;
  void Into(float& value) const;
  void Into(std::string& value) const;
  void Into(Vec2& value) const;
  void Into(Vec3& value) const;
  void Into(Vec4& value) const;
  void Into(Curve& value) const;
  void Into(Ease& value) const;
  void Into(Handle<Object>& value) const;

  template <class T>
  void Into(Handle<T>& value) const {
    value = As<Handle<Object>>()->template Require<T>();
  }

  template <class T>
  void Into(std::shared_ptr<T>& value) const {
    const auto path = As<std::string>();
    value = path.empty() ? nullptr : Resources::Require<T>(path);
  }

  template <class T>
  void Into(std::vector<T>& values) const {
    values.clear();
    for (const Fields& item : Items()) values.push_back(item.As<T>());
  }

  template <class T>
  void Into(std::optional<T>& value) const {
    value = As<T>();
  }

  template <class T>
    requires requires(T& value, const Fields& fields) { value.Load(fields); }
  void Into(T& value) const {
    value.Load(*this);
    RejectUnread();
  }

  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }

 private:
  int IndexIn(std::initializer_list<std::string_view> names) const;

  const Json* json_;
  Object* object_;
  mutable std::vector<const Json*> read_;
};

/// A parsed JSON file for sources that have no need of the JSON library itself.
class JsonDocument {
 public:
  explicit JsonDocument(const ResourceFile& file);
  Fields Root(Object* object = nullptr) const { return Fields(*json_, object); }

 private:
  std::shared_ptr<const Json> json_;
};

}  // namespace nayvo
