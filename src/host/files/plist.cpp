/*
 * Parses property list bytes with libplist and copies the node tree into JSON by recursion.
 * `Convert` picks the JSON kind for each node and calls itself through the array and dictionary
 * helpers. The result keeps no pointer into the tree, which is freed on return.
 */
#include "host/files/plist.h"

#include <plist/plist.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace nayvo {
namespace {

using Allocation = std::unique_ptr<void, void (*)(void*)>;

Json Convert(plist_t node);

// Adapts libplist getters that write through a pointer, so that their result can be used as a
// value.
template <class T>
T Scalar(plist_t node, void (*get)(plist_t, T*)) {
  T value{};
  get(node, &value);
  return value;
}

Json ConvertArray(plist_t node) {
  Json items = Json::array();
  // Items still belong to the array, so they are not freed one by one.
  for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
    items.push_back(Convert(plist_array_get_item(node, i)));
  return items;
}

Json ConvertDictionary(plist_t node) {
  Json members = Json::object();
  const Allocation iterator(Scalar(node, plist_dict_new_iter), std::free);
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(node, iterator.get(), &key, &value);
    // The key is a fresh allocation for each step, freed even if converting the value throws. The
    // value belongs to the dictionary. A null value marks the end.
    const Allocation keyText(key, std::free);
    if (!value) return members;
    members[key] = Convert(value);
  }
}

Json Convert(plist_t node) {
  switch (plist_get_node_type(node)) {
    // The getter yields a byte; comparing it makes a JSON boolean instead of a number.
    case PLIST_BOOLEAN: return Scalar(node, plist_get_bool_val) != 0;
    // The cast reads the 64 bits as signed, so 2^64 - 1 becomes -1.
    case PLIST_UINT: return static_cast<std::int64_t>(Scalar(node, plist_get_uint_val));
    case PLIST_REAL: return Scalar(node, plist_get_real_val);
    case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
    case PLIST_ARRAY: return ConvertArray(node);
    case PLIST_DICT: return ConvertDictionary(node);
    default: return nullptr;
  }
}

}  // namespace

Json ParsePlist(std::string_view bytes) {
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  // The root stays null when parsing fails, so it serves as the test for failure.
  if (!root) throw std::runtime_error("the file is not a property list");
  const Allocation owner(root, plist_free);
  return Convert(root);
}

}  // namespace nayvo
