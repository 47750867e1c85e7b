#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "framework/widgets/my_widget.h"

namespace nayvo {

/// The mood gauge: a slider from -1 to 1 with a face for a handle. Its steps end with it, or with the slider.
class MyWidget::EvilPro : public Tracked {
 public:
  enum class Type { DEVIL_ANGEL, SMAIL_ANGRY };
  enum class Ani { tianshi2, tianshi1, emo1, emo2, zhengchang, kaixin2, kaixin1, shangxin2, shangxin1 };

  /// Also hides the slider's object, which the HUD shows when it is ready.
  static std::unique_ptr<EvilPro> Create(Object& slider, Type type);

  float pro() const { return pro_; }
  /// Does not clamp. A rise is felt as a haptic tick.
  void SetPro(float value);
  /// Changes the value in ten steps and then calls back.
  void AddPro(float amount, Action callback = {});

  /// Of the icon, on the screen.
  Vec3 Position() const;
  Object& evilIcon() const { return *icon_; }
  /// The face's state for the value.
  const std::string& AniName() const { return curAni_; }

 private:
  EvilPro(Object& slider, Type type);
  Ani FaceFor(float value) const;

  Handle<Slider> value_;
  Handle<Object> icon_;
  Handle<Object> rightEff_;
  Handle<Object> leftEff_;
  Handle<Animator> ani_;
  Type t_;
  float pro_ = 0;
  std::string curAni_ = "zhengchang";
};

}  // namespace nayvo
