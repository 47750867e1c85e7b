/*
 * Turns template files into trees of nodes. A .glb file is mirrored node by node through
 * NodeOfModel, while JSON goes to Describe, which may start from an include or a model, lays the
 * object's own keys over it and recurses into overrides and children. Component classes are
 * checked here, but components that go into the game's objects are made later, from the parts
 * stored in each node.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/resources/model.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

using Node = Template::Node;

Node NodeOfModel(const Model& model, const std::string& path, int index) {
  const Model::Node& source = model.nodes[index];
  Node node{.name = source.name, .active = source.active, .local = source.local};
  if (source.mesh) {
    node.components.push_back({"MeshRenderer", std::make_shared<Json>(Json{{"model", path}, {"node", index}})});
  }
  // Looks only at later nodes, so a model must list parents before their children. With parents
  // -1, 0, 0, 1, node 0 gets children 1 and 2, and node 1 gets child 3.
  for (int i = index + 1; i < static_cast<int>(model.nodes.size()); ++i) {
    if (model.nodes[i].parent == index) node.children.push_back(NodeOfModel(model, path, i));
  }
  return node;
}

Node NodeOfModel(const std::string& path) { return NodeOfModel(*Resources::Require<Model>(path), path, 0); }

// Follows the path one name at a time, taking the first child that matches. The reference holds
// only until the list of children that contains the node changes.
Node& ChildAt(Node& root, const std::string& path) {
  Node* node = &root;
  for (const std::string& name : Split(path, "/")) {
    auto& children = node->children;
    const auto found = std::find_if(children.begin(), children.end(), [&](Node& child) { return child.name == name; });
    if (found == children.end()) throw Error("\"{}\" has no child \"{}\" to override", root.name, path);
    node = &*found;
  }
  return *node;
}

void SetLayer(Node& node, int layer) {
  if (layer < 0 || layer > 31) throw Error("there is no layer {}", layer);
  node.layer = layer;
  // Overwrites the layers of all nodes below. Describe therefore calls this before it handles
  // overrides and children, which can then choose layers of their own.
  for (Node& child : node.children) SetLayer(child, layer);
}

/// Adds a component, lays fields over the one that is there, or removes it when given null.
void SetComponent(Node& node, const std::string& type, const Json& fields) {
  if (Template::skipsUnknownComponents && !Registry<Component>::Has(type)) return;
  auto& parts = node.components;
  const auto found = std::find_if(parts.begin(), parts.end(), [&](auto& part) { return part.type == type; });
  if (fields.is_null()) {
    if (found != parts.end()) parts.erase(found);
  } else if (!fields.is_object()) {
    throw Error("the fields of {} on \"{}\" must be in braces", type, node.name);
  } else if (found == parts.end()) {
    Registry<Component>::Make(type);  // An unknown class is refused here, before any object is made.
    parts.push_back({type, std::make_shared<Json>(fields)});
  } else {
    // Copied nodes share their fields with the template they were included from, so the merge goes
    // into a fresh Json and leaves that template as it was. Laying {"b": null, "c": 3} over {"a":
    // 1, "b": 2} gives {"a": 1, "c": 3}.
    auto merged = std::make_shared<Json>(*found->fields);
    merged->merge_patch(fields);
    found->fields = merged;
  }
}

void Describe(Node& node, const Fields& fields) {
  if (!fields.Raw().is_object()) throw Error("an object must be described in braces, not as {}", fields.Raw().dump());
  // An include or a model replaces the whole node, even the layer handed down by the parent, so
  // both come before the keys that change single values. Given both, the model wins.
  if (fields.Has("include")) node = fields.Get<std::shared_ptr<Template>>("include")->root;
  if (fields.Has("model")) node = NodeOfModel(fields.Get<std::string>("model"));
  fields.Read("name", node.name);
  fields.Read("tag", node.tag);
  fields.Read("active", node.active);
  fields.Read("position", node.local.position);
  fields.Read("scale", node.local.scale);
  if (fields.Has("rotation")) node.local.rotation = FromEuler(fields.Get<Vec3>("rotation"));
  if (fields.Has("layer")) SetLayer(node, fields.Get<int>("layer"));

  for (const std::string& key : fields.Keys()) {
    // Component classes start with a capital, but for one or two, which "components" makes room for.
    if (key.empty() || key[0] < 'A' || key[0] > 'Z') continue;
    // Called only to count the key as read, for the sake of RejectUnread below.
    fields.Member(key);
    SetComponent(node, key, fields.Raw().at(key));
  }
  if (const auto named = fields.Member("components")) {
    for (const std::string& type : named->Keys()) SetComponent(node, type, named->Raw().at(type));
  }
  // Handled before "children", so overrides reach only what an include or a model brought in, not
  // the children listed beside them.
  if (const auto overrides = fields.Member("overrides")) {
    for (const std::string& path : overrides->Keys()) Describe(ChildAt(node, path), Fields(overrides->Raw().at(path)));
  }
  if (const auto children = fields.Member("children")) {
    // A child starts on its parent's layer. The new element's reference stays valid during the
    // call, which adds nodes only below it.
    for (const Fields& child : children->Items())
      Describe(node.children.emplace_back(Node{.layer = node.layer}), child);
  }
  fields.RejectUnread();
}

}  // namespace

std::shared_ptr<Template> Template::FromFile(const ResourceFile& file) {
  auto result = std::make_shared<Template>();
  result->fileName = file.Name();
  bool named = false;
  if (file.extension == ".glb") {
    result->root = NodeOfModel(file.path);
  } else {
    const Json json = file.ParseJson();
    Describe(result->root, Fields(json));
    named = json.contains("name");
  }
  // A .glb file, or JSON without a "name" of its own, takes the last part of its path:
  // "Props/Crate" gives "Crate". A name that came from an include does not count.
  if (!named) result->root.name = Split(file.path, "/").back();
  return result;
}

}  // namespace nayvo
