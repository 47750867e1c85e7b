#pragma once

#include "engine/ui/image.h"
#include "framework/widgets/my_widget.h"

namespace nayvo {

/// An iris on the image of its own object, which has the mask material. It is hidden until it first plays.
class MyWidget::Mask : public Component {
 public:
  static Mask& Create(Object& object) { return object.Add<Mask>(); }

  /// Opens from a screen point or closes onto it, and stays as that leaves it.
  void PlayAni(Vec2 point, bool isEnlarge);

 private:
  void OnCreated() override { GetObject().SetActive(playing_); }

  bool playing_ = false;
};

}  // namespace nayvo
