#pragma once

#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "framework/role/role_ani.h"

namespace nayvo {

/// The outfit preview: a model of her that a camera of its own draws into a picture for the wardrobe and the outfit
/// popups. It is made on first use and kept across scenes.
class SkinRTT : public Component {
 public:
  static inline Handle<SkinRTT> ins;

  /// Shows the preview in an image, dressed in that outfit; 0 keeps what it wears. The picture is twice the size of
  /// the first image's rectangle, whatever the scale of that image's object.
  static void Create(RawImage& image, int skinId);
  /// Switches the preview's camera, which is costly to leave on.
  static void ShowOrHide(bool isActive);
  /// Gives her an outfit and puts it on her, in every scene.
  static void Equip(int skinId);

  /// Dresses the preview alone.
  void Preview(int skinId) { ani_->OnChangeSki(skinId); }
  void Refresh();

 private:
  void OnCreated() override;

  static inline Handle<RawImage> img;
  static inline int skId = 0;

  Handle<Camera> rttCamera_;
  Handle<RoleAni> ani_;
};

}  // namespace nayvo
