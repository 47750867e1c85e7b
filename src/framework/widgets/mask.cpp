/*
 * Shows the object and starts an iris on its image.
 */
#include "framework/widgets/mask.h"

#include "framework/ui/iris.h"

namespace nayvo {

void MyWidget::Mask::PlayAni(Vec2 point, bool isEnlarge) {
  // Set before activation, since OnCreated hides the object again if it runs while this is still
  // false.
  playing_ = true;
  GetObject().SetActive(true);
  auto& image = GetObject().Require<Image>();
  isEnlarge ? Iris::Open(image, point) : Iris::Close(image, point);
}

}  // namespace nayvo
