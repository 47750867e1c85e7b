#pragma once

#include "engine/paint/paint_canvas.h"
#include "engine/time/tween.h"
#include "framework/map_base.h"
#include "framework/role/role_ani.h"

namespace nayvo {

/// She naps on the sofa and the player doodles on her face, until he stops or she wakes. Both ends are wins.
class Grimace : public MapBase {
 public:
  /// How a point of the stroke is handed to the canvas.
  enum class UseMethodType { RaycastHitInfo, WorldPoint, NearestSurfacePoint, DirectUV };

  Brush brush;
  UseMethodType useMethodType = UseMethodType::RaycastHitInfo;
  bool erase = false;

  void OnStart() override;
  void OnDown();
  void OnUp();
  /// Wakes her: puzzled when the player stopped in time (`isInterrupt`), and else angry. Only the first call counts.
  void DrawOver(bool isInterrupt);

  /// The wake-up meter. She wakes at 1.
  float Meter() const { return procress; }

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Routine Intro();
  void Draw();
  /// True when the pen touches anything there.
  bool Touch(Vec2 screenPoint);
  void Dab(PaintCanvas& canvas, const RaycastHit& hit) const;
  void RaiseMeter(bool moved);
  Routine WakeUp(bool isInterrupt);
  Object& PlayOnHead(const char* effect, float seconds, Vec3 position, Vec3 angles) const;

  Handle<RoleAni> ani_girl;
  Handle<Object> sleepEff;
  Handle<Object> emojEff;
  Handle<Animator> handAni;
  Handle<Object> pen;
  Handle<Object> sofa;
  Tween penTween_;

  /// The pen has touched something, which starts `playTime`.
  bool isFristClick = false;
  bool isDown = false;
  bool isGameover = false;
  /// Zero between presses.
  Vec2 oldMousePos{0};
  float playTime = 0;
  float procress = 0;
  /// The next whole second of `playTime` at which she stirs.
  int UncomfortableCnt = 1;
  /// Seconds of drawing since the last haptic tick.
  float shakeTime = 0;
};

}  // namespace nayvo
