#pragma once

#include <typeinfo>

#include "framework/ui/base_view.h"

namespace nayvo {

class Camera;

inline namespace MiniFramework {

/// The window manager. Windows are known by their exact class, and hang under a root that survives scene loads.
class UiHandle {
 public:
  /// Made on first use.
  static Object& UiRoot();
  /// Converts between the UI's world positions and the screen.
  static Camera& UiCamera();

  /// Shows the known window of that class in front of the others, or makes one, and calls its Init. One that destroys
  /// on close is always made anew. `siblingIndex` places a new window; -1 leaves it in front.
  template <class T>
  static T& OpenWindow(int siblingIndex = -1, const WindowArgs& args = {}) {
    return static_cast<T&>(Open(typeid(T), siblingIndex, args));
  }

  /// The oldest known window of that class, hidden or not, or null.
  template <class T>
  static T* GetWindow() {
    return static_cast<T*>(Find(typeid(T)));
  }

  template <class T>
  static void CloseWindow() {
    if (BaseView* view = Find(typeid(T))) Close(*view);
  }

  /// Closes the windows that take part in scene changes, newest first, hidden ones too.
  static void CloseAllWindows();
  /// Destroys and forgets every window.
  static void ClearAndReset();
  static void RemoveView(const BaseView* view);

 private:
  static BaseView& Open(const std::type_info& type, int siblingIndex, const WindowArgs& args);
  static BaseView* Find(const std::type_info& type);
  static void Close(BaseView& view);
};

}  // namespace MiniFramework

}  // namespace nayvo
