#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace nayvo {

/// A tree of objects that can be made again and again, from JSON or straight from a model. The format is described
/// in docs/architecture.md.
class Template : public std::enable_shared_from_this<Template> {
 public:
  static constexpr std::array kExtensions{".json", ".glb"};
  static std::shared_ptr<Template> FromFile(const ResourceFile& file);

  /// For tools that show templates without the game's own classes.
  static inline bool skipsUnknownComponents = false;

  struct Part {
    std::string type;
    std::shared_ptr<const Json> fields;
  };

  /// One object, with its includes and overrides already worked in.
  struct Node {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Transform local;
    std::vector<Part> components;
    std::vector<Node> children;
  };

  /// Builds the whole tree, keeping the root's local pose, and then runs the creation steps, children first.
  /// Throws an Error that names the file, and leaves nothing behind, when a component cannot be loaded.
  Object& Instantiate(Object* parent = nullptr) const;
  /// Makes the root's children as roots of the scene, which is how a scene file is opened.
  void InstantiateAsScene() const;
  /// Makes an object and all below it once more, as its template describes them: later changes are not copied.
  static Object& Copy(const Object& original, Object* parent);

  Node root;
  std::string fileName;

 private:
  struct Pending;
  Object& Build(const Node& node, Object* parent, std::vector<Pending>& pending) const;
  Object& BuildAndLoad(const Node& node, Object* parent) const;
};

/// Makes the template at a resource path. Throws an Error that names a missing one.
Object& Instantiate(std::string_view path, Object* parent = nullptr);

}  // namespace nayvo
