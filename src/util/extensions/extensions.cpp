/*
 * Gathers unrelated helpers for scene lookup, number parsing, folders, screen visibility and
 * button clicks. Most stand alone and keep no state. Moving a folder ends by deleting the source,
 * and the click helper depends on a tween id that all its buttons share.
 */
#include "util/extensions/extensions.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/input.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/motion.h"
#include "engine/scene/scene.h"
#include "engine/time/local_time.h"
#include "engine/ui/rect_transform.h"
#include "util/ui/event_trigger_listener.h"

namespace nayvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPressTweenId = "common_button_rotate";
constexpr float kPressedScale = 0.8f;
constexpr float kPressTime = 0.1f;

template <class T>
std::vector<T> ToNumbers(std::string_view text, std::string_view delimiter,
                         std::optional<T> (*parse)(std::string_view)) {
  // Only the first character of the delimiter splits, and blanks around each piece are trimmed:
  // "1, 2" with ", " gives 1 and 2. One bad piece throws, so no partial list is returned.
  if (delimiter.empty()) throw Error("a delimiter is needed");
  std::vector<T> numbers;
  for (const std::string& piece : Split(text, delimiter.substr(0, 1))) {
    const std::optional<T> number = parse(Trim(piece));
    if (!number) throw Error("\"{}\" is not a number", piece);
    numbers.push_back(*number);
  }
  return numbers;
}

// A path of nothing but backslashes and spaces becomes empty, since `npos + 1` wraps to 0.
fs::path WithoutTrailingBlanks(const std::string& path) { return path.substr(0, path.find_last_not_of("\\ ") + 1); }

void MoveFile(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  std::error_code acrossDisks;
  fs::rename(from, to, acrossDisks);
  // A rename cannot cross file systems, so any failed one falls back to a copy. That leaves the
  // original behind for the caller to delete.
  if (acrossDisks) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

Object* Extensions::FindByHierarchyPath(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const auto root = std::ranges::find(Scene::Roots(), rootName, &Object::name);
  if (rootName.empty() || root == Scene::Roots().end()) return nullptr;
  // "ui/panel/ok" looks for "panel/ok" below the root "ui", while "ui" alone gives the root
  // itself.
  return slash == std::string_view::npos ? *root : (*root)->Find(path.substr(slash + 1));
}

std::vector<float> Extensions::ToFloatArray(std::string_view str, std::string_view delimiter) {
  return ToNumbers(str, delimiter, ParseFloat);
}
std::vector<int> Extensions::ToIntArray(std::string_view str, std::string_view delimiter) {
  const std::vector<int> numbers = ToNumbers(str, delimiter, ParseInt);
  // `front` needs a delimiter that is not empty, which the parsing above has already enforced.
  for (const int number : numbers) Log::Info("===>{}    with {}", number, delimiter.front());
  return numbers;
}

std::string Extensions::GetTorvaneDateString(double time) { return LocalTime::Format(time, "%Y%m%d%H%M%S"); }

void Extensions::DeleteDirectory(const std::string& target_dir) {
  // `remove_all` would also delete a plain file and accept a missing path without complaint.
  if (!fs::is_directory(target_dir)) throw Error("{} is not a folder", target_dir);
  fs::remove_all(target_dir);
}

void Extensions::MoveDirectory(const std::string& source, const std::string& target) {
  const fs::path from = WithoutTrailingBlanks(source);
  const fs::path to = WithoutTrailingBlanks(target);
  // The list is complete before the first move, so the walk never sees a tree that is changing.
  // Folders are not listed: they reappear in the target only as parents of files.
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    if (entry.is_symlink() || !entry.is_directory()) files.push_back(entry.path().lexically_relative(from));
  }
  // Whatever arrives inside the source would be deleted with it.
  const auto landsInSource = [&](const fs::path& file) { return FolderHolds(from, (to / file).parent_path()); };
  // Checked for every file in advance, so a refusal leaves both trees untouched.
  if (FolderHolds(from, to) || std::ranges::any_of(files, landsInSource))
    throw Error("cannot move {} into itself", source);
  for (const fs::path& file : files) MoveFile(from / file, to / file);
  DeleteDirectory(from);
}

int Extensions::CountCornersVisibleFrom(const RectTransform& rectTransform, const Camera& camera) {
  return static_cast<int>(std::ranges::count_if(rectTransform.WorldCorners(), [&](Vec3 corner) {
    const Vec3 point = camera.WorldToScreen(corner);
    // The far edges are exclusive: at a width of 1920, x = 1919.5 counts and 1920 does not. A
    // rectangle that covers the whole screen can count 0, so 0 does not prove that it is out of
    // view.
    return point.x >= 0 && point.y >= 0 && point.x < Screen::width && point.y < Screen::height;
  }));
}

void Extensions::OnUpClick(Object& go, std::function<void(Object&, const PointerData&)> onClick, bool doScale) {
  const auto down = [doScale](Object& pressed, const PointerData&) {
    if (doScale) Motion::Scale(pressed, Vec3(kPressedScale), kPressTime).SetEase(Ease::InBack).SetId(kPressTweenId);
  };
  const auto up = [onClick](Object& released, const PointerData& pointer) {
    // The delay equals the press time, so even a quick tap can finish shrinking before it springs
    // back. The click therefore comes about 0.2 after the release, also without `doScale`.
    const Tween spring = Motion::Scale(released, Vec3(1), kPressTime).SetEase(Ease::OutBack).SetDelay(kPressTime);
    spring.SetId(kPressTweenId).OnComplete([onClick, &released, pointer] {
      // The id is common to all these buttons, so a tween still holding it, such as that of a
      // newer press, suppresses this click.
      if (onClick && !Tweens::HasId(kPressTweenId)) onClick(released, pointer);
    });
  };
  EventTriggerListener::Get(go).SetCommonClick(down, up);
}

}  // namespace nayvo
