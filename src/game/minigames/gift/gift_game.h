#pragma once

#include "framework/camera_point.h"
#include "framework/role/role_ani.h"
#include "game/minigames/common/level_tools.h"

namespace nayvo {

/// The frame of the two games that are played on a present: he hands it to her, the view closes in on it, and when
/// the game is over it opens on her again.
class GiftGame : public MapBase {
 public:
  /// The copy of the present that the close-up shows; empty until then.
  Handle<Object> CloseUp() const { return enti; }

 protected:
  /// What differs between the games.
  struct Staging {
    /// Under "Entities/".
    const char* folder;
    const char* closeUpLight;
    /// In his hand, and then in hers.
    float giftScale;
    Vec3 giftAngles;
    /// The camera as it looks at the present in her hand.
    Vec3 nearPosition;
    /// Talk rows.
    const char* boredTalk;
    const char* thanksTalk;
    const char* winTalk;
    const char* lossTalk;
    /// Seconds from her reaction to the result window.
    float reactionTime;
  };

  explicit GiftGame(const Staging& staging) : staging_(staging) {}

  void OnCreated() override;
  /// He brings the present and she takes it; then `closeUpSwitch` runs.
  Routine Intro(Action closeUpSwitch);
  /// An iris from her hand to a new copy of the present. `arrange` sets the view up while it is shut.
  void IrisToCloseUp(Action arrange);
  void Outro(bool won);

  /// Runs while the iris of the outro is shut.
  virtual void LeaveCloseUp();

  Handle<Object> enti;
  Handle<Object> lightCon;
  Handle<Object> sceneLight;
  bool isGameover = false;

 private:
  Routine HandOver();
  void OnGetEnti();
  void ShowCloseUp();
  Routine Conclude(bool won);
  void React(bool won);

  const Staging staging_;
  Handle<RoleAni> girlAni;
  Handle<Object> girlHand;
  Handle<Object> boyAni;
  Handle<Object> boyHand;
  /// The copy that goes from his hand to hers.
  Handle<Object> giveEnti;
  std::string entiPath;
  bool isGetd = false;
};

}  // namespace nayvo
