/*
 * Covers the screen, runs one callback behind the cover, uncovers it and runs another. Create
 * leaves a request in pending_ and opens the window, which leads to Init; Init takes the request
 * and starts the routine for its form. Transitions may overlap, and playing_ counts them.
 */
#include "framework/ui/mask_view.h"

#include "engine/app/input.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/iris.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {
namespace {

constexpr float kWideOpen = 3000;

/// The middle of the screen stands in for an object that has gone.
Vec2 ScreenPointOf(const Object* object) {
  const CameraController* scene = CameraController::Instanse();
  return object && scene ? Vec2(scene->mycamera().WorldToScreen(object->Position())) : Screen::Size() / 2.f;
}

}  // namespace

NAYVO_COMPONENT(MaskView);

MaskView::Request MaskView::pending_;

void MaskView::Create(Object& source, Action call, Object& target, Action finishCall, const Component* owner) {
  // A WindowArg holds just a flag, a number or a text, so the callbacks and handles travel through
  // this static.
  pending_ = {source, std::move(call), target, std::move(finishCall), owner};
  UiHandle::OpenWindow<MaskView>(-1, {kIris});
}

void MaskView::Create(Action call, Action finishCall, const Component* owner) {
  pending_ = {nullptr, std::move(call), nullptr, std::move(finishCall), owner};
  UiHandle::OpenWindow<MaskView>(-1, {kFade});
}

void MaskView::Request::Run(const Action& callback) const {
  // A request that never had an owner passes both tests, and its callbacks run.
  if (owner.IsStale() || (owner && !owner->IsRunning())) return;
  // A callback that fails must not leave the screen covered.
  if (callback) Guarded(callback);
}

void MaskView::OnCreated() { mask_ = GetObject().Require<Image>("Mask"); }

void MaskView::Init(const WindowArgs& args) {
  const int form = args.empty() ? 0 : args[0].Int();
  if (form != kIris && form != kFade) return;
  ++playing_;
  // The request moves on into the routine's own parameter, so a later Create cannot overwrite one
  // that is playing.
  Request request = std::exchange(pending_, {});
  // Not Start, whose routines end when the window is hidden.
  Routines::Start(this, form == kIris ? PlayIris(std::move(request)) : PlayFade(std::move(request)));
}

void MaskView::Prepare(Color color, float radius) {
  Material& mat = mask_->material.value();
  mat.SetFloat("_Alpha", 0);
  mat.SetFloat("_Radius", radius);
  mat.SetColor("_Color", color);
}

Routine MaskView::PlayIris(Request request) {
  Prepare(Rgb(0x000000), kWideOpen);
  co_await Iris::Close(*mask_, ScreenPointOf(request.source));
  RunCovered(request);
  co_await Iris::Open(*mask_, ScreenPointOf(request.target));
  Finish(request);
}

Routine MaskView::PlayFade(Request request) {
  // With a radius of 0 there is no clear circle, and the opacity alone covers the screen.
  Prepare(kWhite, 0);
  co_await Iris::Fade(*mask_, 0, 1);
  RunCovered(request);
  co_await Iris::Fade(*mask_, 1, 0);
  Finish(request);
}

void MaskView::RunCovered(const Request& request) {
  request.Run(request.call);
  // A window that the call opened is revealed with the rest.
  GetObject().SetSiblingIndex(-1);
}

void MaskView::Finish(const Request& request) {
  request.Run(request.finishCall);
  // The count drops after the callback, so a transition started there keeps the window open:
  // playing_ goes from 1 to 2 and back to 1, and Close is not called.
  if (--playing_ == 0) Close();
}

}  // namespace nayvo
