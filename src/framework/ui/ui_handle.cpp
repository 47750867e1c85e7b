/*
 * Makes, finds and closes windows, with a list of handles from oldest to newest and one root to
 * hang them on. Open reuses a known window that closing merely hides; otherwise it builds one from
 * the template named after the class, runs Init and lists it. A window leaves the list when it is
 * removed, or earlier if closing destroys it.
 */
#include "framework/ui/ui_handle.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/resource_manager.h"

namespace nayvo {
namespace {

std::vector<Handle<BaseView>> viewList;
Handle<Object> uiRoot;

BaseView& MakeWindow(const std::type_info& type) {
  const std::string name = TypeName(type);
  const std::shared_ptr<Template> source = ResourceManager::LoadResources(name);
  if (!source) throw Error("the window {} has no template", name);
  Object& object = source->Instantiate(&UiHandle::UiRoot());
  BaseView* view = object.Get<BaseView>();
  // typeid gives the exact class, so a root that carries a class derived from the wanted one is
  // refused too.
  if (view && typeid(*view) == type) return *view;
  object.DestroyNow();
  throw Error("the root of {} has no {}", source->fileName, name);
}

}  // namespace

Object& UiHandle::UiRoot() {
  if (!uiRoot) {
    uiRoot = Instantiate("UI/Prefab/UiRoot");
    Scene::KeepAcrossLoads(*uiRoot);
  }
  return *uiRoot;
}

Camera& UiHandle::UiCamera() { return UiRoot().Require<Camera>("Camera"); }

BaseView& UiHandle::Open(const std::type_info& type, int siblingIndex, const WindowArgs& args) {
  if (BaseView* known = Find(type); known && !known->GetCloseIsDestroy()) {
    known->GetObject().SetActive(true);
    known->Init(args);
    // A reused window goes to the front whatever siblingIndex says.
    known->GetObject().SetSiblingIndex(-1);
    return *known;
  }
  BaseView& view = MakeWindow(type);
  if (siblingIndex >= 0) view.GetObject().SetSiblingIndex(siblingIndex);
  view.Init(args);
  // Listing comes after Init, so a lookup made inside a new window's Init does not find that
  // window yet.
  viewList.emplace_back(view);
  return view;
}

BaseView* UiHandle::Find(const std::type_info& type) {
  for (BaseView* view : viewList) {
    if (view && typeid(*view) == type) return view;
  }
  return nullptr;
}

void UiHandle::Close(BaseView& view) {
  // Forgetting it first keeps code that runs during the view's Close from finding this window.
  if (view.GetCloseIsDestroy()) RemoveView(&view);
  view.Close();
}

void UiHandle::CloseAllWindows() {
  // Closing one window may close or open others.
  const std::vector<Handle<BaseView>> known = viewList;
  for (BaseView* view : known | std::views::reverse) {
    if (view && view->GetIsEscrowOn()) Close(*view);
  }
}

void UiHandle::ClearAndReset() {
  for (BaseView* view : viewList | std::views::reverse) {
    if (view) view->GetObject().Destroy();
  }
  viewList.clear();
}

void UiHandle::RemoveView(const BaseView* view) {
  // Handles whose window has gone are swept out along the way.
  std::erase_if(viewList, [view](const Handle<BaseView>& known) { return !known || known == view; });
}

}  // namespace nayvo
