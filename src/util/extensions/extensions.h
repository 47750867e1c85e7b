#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/random.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "util/collections/distinct_view.h"

namespace nayvo {

class Camera;
class RectTransform;
class Texture;
struct Material;

inline namespace ContainerCoreMain {

/// Small utilities for textures, the scene's tree, texts, folders, rectangles and collections.
class Extensions {
 public:
  using TexturePtr = std::shared_ptr<Texture>;

  /// Rows and columns at a texture's four sides.
  struct Margins {
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;

    bool operator==(const Margins&) const = default;
  };

  // Textures. Their rows are counted from the bottom here.

  /// Only shrinks: a factor of 1 or more answers the source itself.
  static TexturePtr Scale(const TexturePtr& src, float scale, const Material* mat = nullptr);
  /// Draws the source at the new size, through the material if one is given. Null for no source.
  static TexturePtr Resize(const TexturePtr& src, int targetX, int targetY, const Material* mat = nullptr);
  /// What runs past the atlas repeats its last row or column. Null for an empty rectangle.
  static TexturePtr CreateTextureFromAtlas(const Texture& mainTexture, Rect rect, int fullWidth, int fullHeight);
  static std::string SafeEncodePNG(const Texture& tex);
  /// The largest rectangle of the texture's shape in a box, times `scale`, centred. A side of 0 does not limit it.
  static Rect BestFit(const Texture& tex, float width, float height, float scale, bool isRotate);
  /// Each object as a texture, or null where it is none.
  template <class List>
  static std::vector<TexturePtr> ToTextureArray(const List& objects) {
    std::vector<TexturePtr> textures;
    for (const auto& object : objects) textures.push_back(std::dynamic_pointer_cast<Texture>(object));
    return textures;
  }
  /// Cuts the sides off; -1 cuts a side's clear margin. Throws when nothing would be left.
  static TexturePtr TrimCustom(const Texture& src, int up, int down, int left, int right);
  /// The clear margins. With no visible pixel, `down` and `left` are the largest integer.
  static Margins GetTrimMaxValue(const Texture& texture);

  // The scene's tree

  /// "Root/Child/Leaf", or with `fromSlash` "/Root/Child/Leaf".
  static std::string GetHierarchyPath(const Object& obj, bool fromSlash = false) {
    return (fromSlash ? "/" : "") + obj.Path();
  }
  /// Takes the form without the leading slash; null when there is no such object.
  static Object* FindByHierarchyPath(std::string_view path);
  template <class T>
  static T& GetOrAddComponent(const Component& script) {
    return script.GetObject().GetOrAdd<T>();
  }

  // Texts. Only the delimiter's first character counts, and a piece that is not a number throws.

  static std::vector<float> ToFloatArray(std::string_view str, std::string_view delimiter);
  static std::vector<int> ToIntArray(std::string_view str, std::string_view delimiter);
  /// "20240305070809" for a moment of `LocalTime`.
  static std::string GetTorvaneDateString(double time);

  // Folders. A fault throws, and what was done by then stays done.

  static void DeleteDirectory(const std::string& target_dir);
  /// Moves every file, replacing those in the way. Refuses a target that is the source or lies inside it.
  static void MoveDirectory(const std::string& source, const std::string& target);

  // Rectangles and numbers

  /// Its size is negative where the two do not meet.
  static Rect IntersectionWith(Rect rect, Rect other) {
    return {glm::max(rect.min, other.min), glm::min(rect.max, other.max)};
  }
  static int CountCornersVisibleFrom(const RectTransform& rectTransform, const Camera& camera);
  static bool IsFullyVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
  }
  static bool IsVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
  }
  /// From 2 up.
  static bool IsPowerOfTwo(int value) { return value > 1 && (value & (value - 1)) == 0; }
  /// Despite its name, true for every positive multiple of 4.
  static bool IsPowerOfFour(int value) { return value > 0 && value % 4 == 0; }

  /// Calls back once a control has sprung back from a press, unless another such press has begun meanwhile.
  static void OnUpClick(Object& go, std::function<void(Object&, const PointerData&)> onClick, bool doScale);

  // Collections

  template <class List>
  static bool IsEmpty(const List& list) {
    return std::empty(list);
  }
  template <class List>
  static bool IsNotEmpty(const List& list) {
    return !IsEmpty(list);
  }

  /// The default value for an empty list.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : Random::Pick(list);
  }

  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length) {
    if (offset < 0 || length < 0 || length > std::ssize(array) - offset) throw std::out_of_range("SubArray");
    return {array.begin() + offset, array.begin() + offset + length};
  }

  /// A lazy sequence of the first item of each key.
  template <class List, class KeySelector>
  static auto DistinctBy(List&& source, KeySelector keySelector) {
    return DistinctView(std::views::all(std::forward<List>(source)), std::move(keySelector));
  }
};

}  // namespace ContainerCoreMain

}  // namespace nayvo
