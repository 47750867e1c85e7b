#pragma once

#include "data/tables/level_template.h"
#include "engine/cutscene/director.h"
#include "engine/render/particle_system.h"
#include "engine/time/tween.h"
#include "framework/map_base.h"
#include "framework/role/role_ani.h"
#include "game/minigames/secretly_kiss/circle.h"
#include "game/minigames/secretly_kiss/couple_poses.h"

namespace nayvo {

/// The couple sneak a kiss while her father reads. Holding fills the bar; being seen at it loses the level.
class SecretlyKiss : public MapBase {
 public:
  enum class State { None, kiss, SevereKiss };
  enum class AnitionFuse { Idle, Kiss, BigKiss, ScardIdle, Success, Failed };

  void OnStart() override;

  /// These do nothing during the intro and after the end.
  void OnDown();
  void OnUp();
  void OnDrag();
  /// The father's view has met the couple.
  void OnObserve(Collider& seen);

  /// From 0 to 1.
  float Progress() const { return pro; }
  bool IsPlaying() const { return !isGameover; }

 private:
  static constexpr const auto& data = kCouplePoses;

  void OnCreated() override;
  void OnFrame() override;
  void OnPlotStopped();
  void GameoverView();
  Routine Succeed();
  Routine Fail();

  // The kiss

  void Kiss() { BeginKiss(State::kiss, AnitionFuse::Kiss, "kiss"); }
  void SevereKiss() { BeginKiss(State::SevereKiss, AnitionFuse::BigKiss, "SevereKiss"); }
  void BeginKiss(State kind, AnitionFuse pose, const char* name);
  void CancelKiss();
  void StepHeld(float seconds);
  void StepReleased(float seconds);
  /// Idle waits a moment unless it `isBegin`, so that quick taps do not make them twitch.
  void AnimationFuse(AnitionFuse af, bool isBegin = false);
  void BlendTo(const AnimationFuseData& pose);

  // The father

  Routine Look();
  /// Shows ten sizes of the cone in turn, from `first` and by `step`, counted in tenths of the full size.
  void Sweep(float interval, float delay, int first, int step, Action finish);

  Handle<RoleAni> girl;
  Handle<RoleAni> boy;
  Handle<Animator> daddy;
  Handle<Circle> circle;
  Handle<Object> findEff;
  Handle<Object> angryEff;
  /// For the stronger kiss, and for success.
  Handle<ParticleSystem> hearts_;
  Handle<Object> game;
  Handle<Director> plot;
  const LevelTemplate* currLevelTemplate = nullptr;

  bool isGameover = true;
  /// They have been caught.
  bool isHandleing = false;
  State state = State::None;
  AnitionFuse currState = AnitionFuse::Idle;
  Tween tween;
  RoutineHandle kissDelay;

  bool isDown = false;
  /// A drag has come since the last frame.
  bool isDraging = false;
  /// The player has dragged, and needs no more guides.
  bool isGuide = false;
  bool isAddPro = false;
  float pro = 0;

  /// The seconds of peace between his looks.
  std::vector<float> timeArr;
  size_t timeIndex = 0;
  /// Seconds since the last warning, the last press or release, and the last drag.
  float spaceTime = 0;
  float handHandleTime = 0;
  float dragSpaceTime = 0;
};

}  // namespace nayvo
