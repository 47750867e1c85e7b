#pragma once

#include "framework/ui/base_view.h"
#include "game/hub/home/home.h"

namespace nayvo {

/// His answer to her invitation. Accepting costs a video, and declining is offered after three seconds.
class AppointmentSureView : public BaseView {
 public:
  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void OnSure();
  void OnCancel() { Answer(Home::AppointmentTimeline::No); }
  void Answer(Home::AppointmentTimeline plot);

  Handle<Object> cancelBtn;
  /// The mark on the accept button that says it costs a video.
  Handle<Object> vedioImg;
  /// The video is playing.
  bool isClick = false;
};

}  // namespace nayvo
