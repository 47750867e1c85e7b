/*
 * Drives a slider whose handle shows a face that follows the value. AddPro splits a change into
 * timed steps, and each goes through SetPro, which updates the number, the slider, the face and
 * the two side effects together. The tracked handles are tested in the timer's callbacks because
 * the slider may be gone before the steps end.
 */
#include "framework/widgets/evil_pro.h"

#include "engine/render/camera.h"
#include "framework/common.h"
#include "framework/timer_handle.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {
namespace {

constexpr unsigned kSteps = 10;
constexpr float kStepSeconds = 0.04f;
constexpr float kStrongMood = 0.5f;
constexpr float kEffectMood = 0.9f;
/// Ten steps seldom add up exactly; the face should not hang on the last digit.
constexpr float kRounding = 1e-4f;

// Indexed by the value of Ani, so the order must match that enum exactly.
constexpr const char* kStateNames[] = {"tianshi2", "tianshi1", "emo1",      "emo2",     "zhengchang",
                                       "kaixin2",  "kaixin1",  "shangxin2", "shangxin1"};

}  // namespace

std::unique_ptr<MyWidget::EvilPro> MyWidget::EvilPro::Create(Object& slider, Type type) {
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<EvilPro>(new EvilPro(slider, type));
}

MyWidget::EvilPro::EvilPro(Object& slider, Type type)
    : value_(slider.Require<Slider>()),
      icon_(slider.Child("HandleArea/Handle/Image")),
      rightEff_(icon_->Child("emoji_tianshi2")),
      leftEff_(icon_->Child("emoji_emo2")),
      ani_(icon_->Child("emoji").Get<Animator>()),
      t_(type) {
  slider.SetActive(false);
}

MyWidget::EvilPro::Ani MyWidget::EvilPro::FaceFor(float value) const {
  const bool angelic = t_ == Type::DEVIL_ANGEL;
  // The rounding is added to the size of the value, so it helps both signs: 0.99995 and -0.99995
  // both count as full strength. For DEVIL_ANGEL, 0.7 gives tianshi1 and -1 gives emo2; 0.3 gives
  // zhengchang for either type.
  const float strength = std::abs(value) + kRounding;
  if (strength < kStrongMood) return Ani::zhengchang;
  if (value > 0 && strength >= 1) return angelic ? Ani::tianshi2 : Ani::kaixin2;
  if (value > 0) return angelic ? Ani::tianshi1 : Ani::kaixin1;
  if (strength >= 1) return angelic ? Ani::emo2 : Ani::shangxin2;
  return angelic ? Ani::emo1 : Ani::shangxin1;
}

void MyWidget::EvilPro::SetPro(float value) {
  // Compared before `pro_` is overwritten, and silent once the old value has reached 1.
  if (value > pro_ && pro_ < 1) Common::PlayUIImpactFeedback(Common::kHapticTap);
  pro_ = value;
  value_->SetValue(value);
  curAni_ = kStateNames[static_cast<int>(FaceFor(value))];
  // Playing a state again would restart it, so a step that keeps the same face leaves the
  // animation running. The name is stored even when the animator is not running.
  if (ani_ && ani_->IsRunning() && ani_->StateName() != curAni_) ani_->Play(curAni_);
  // The effects start at 0.9, before the strongest face: at 0.95 the effect is on while the face
  // is still the milder one.
  rightEff_->SetActive(value >= kEffectMood);
  leftEff_->SetActive(value <= -kEffectMood);
}

void MyWidget::EvilPro::AddPro(float amount, Action callback) {
  const auto finish = [this, callback] {
    pro_ = std::max(pro_, -1.f);
    if (value_ && callback) callback();
  };
  // Each step adds to the current value, so an amount of 0.3 moves it by 0.03 every 0.04 seconds,
  // and changes that overlap add up.
  const auto step = [this, amount](float) {
    if (value_) SetPro(pro_ + amount / kSteps);
  };
  TimerHandle::Ins().Add(kStepSeconds, kSteps, finish, step, this);
}

Vec3 MyWidget::EvilPro::Position() const { return UiHandle::UiCamera().WorldToScreen(icon_->Position()); }

}  // namespace nayvo
