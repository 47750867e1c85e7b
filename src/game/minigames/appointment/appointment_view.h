#pragma once

#include "engine/ui/image.h"
#include "framework/ui/base_view.h"

namespace nayvo {

/// The date's window: his answers to choose from, and the bar that shows how it is going.
class AppointmentView : public BaseView {
 public:
  /// Where the lines of both appear.
  static inline Vec3 talkPos{0};

  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void OnSelfTalk(const std::string& str, const std::string& jump);
  void OnUpdateRpo(int add);
  void OnClickItem(const Object& button);

  Handle<Image> sliderValue;
  /// The panel of answers, and its buttons.
  Handle<Object> con;
  std::vector<Handle<Object>> ansTrs;
  std::vector<std::string> talks;
  std::vector<std::string> jumps;
  bool isClick = false;
};

}  // namespace nayvo
