#pragma once

#include "engine/ui/image.h"
#include "framework/ui/base_view.h"

namespace nayvo {

/// The transition window. `call` runs while the screen is covered and `finishCall` at the end; either may be empty.
/// A transition runs to its end even when the window is closed meanwhile. Its callbacks are skipped once their
/// `owner`, if they have one, is gone or hidden.
class MaskView : public BaseView {
 public:
  /// An iris that closes on one object of the scene and opens around another, as seen after `call`.
  static void Create(Object& source, Action call, Object& target, Action finishCall, const Component* owner = nullptr);
  /// A fade to white and back.
  static void Create(Action call, Action finishCall = {}, const Component* owner = nullptr);

  void Init(const WindowArgs& args) override;

 private:
  enum Form { kIris = 1, kFade = 2 };

  struct Request {
    Handle<Object> source;
    Action call;
    Handle<Object> target;
    Action finishCall;
    Handle<const Component> owner;

    void Run(const Action& callback) const;
  };

  void OnCreated() override;
  void Prepare(Color color, float radius);
  Routine PlayIris(Request request);
  Routine PlayFade(Request request);
  void RunCovered(const Request& request);
  void Finish(const Request& request);

  static Request pending_;

  Handle<Image> mask_;
  /// The transitions that are under way. The last to end closes the window.
  int playing_ = 0;
};

}  // namespace nayvo
