#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/ui/base_view.h"

namespace nayvo {

/// The game's one speech bubble, driven by the four talk messages. It stays open across scene changes.
/// A position of (0, 0, 0) means the template's place; a time of 0 the default, and a negative one until further
/// notice.
class TalkView : public BaseView {
 public:
  static constexpr float defaultTime = 3;

  /// Hides the bubble at once, if there is one.
  static void CloseTalk();
  /// Sizes a bubble to hold a text. The HUDs' own bubbles share it.
  static void FitBubble(Object& bubble, const Text& text, float extraHeight = 30);

  void Init(const WindowArgs& args) override;

  void OnShowTalk(const std::string& textId, Vec3 position);
  /// Shows one of a talk row's alternatives, at random.
  void OnShowTalkByTalk(const std::string& talkKey, Vec3 position);
  void OnShowStringByTalkWithTime(const std::string& textId, Vec3 position, float seconds);
  void OnShowTalkByTalkWithTime(const std::string& talkKey, Vec3 position, float seconds);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void SetNextTime(float seconds);
  void Reveal(Vec3 position);
  void KeepOnScreen();

  static inline Handle<TalkView> ins_;

  Handle<Object> con_;
  Handle<Text> talkTex_;
  Vec3 talkPos_{0};
  float talkTime_ = 0;
  /// How long the next bubble stays.
  float tempTime_ = defaultTime;
  RoutineHandle reveal_;
};

}  // namespace nayvo
