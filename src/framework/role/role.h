#pragma once

#include "framework/role/role_ani.h"

namespace nayvo {

/// A player of the yes/no games: turns a state into the animation, sound, tears and face that go with it.
class Role : public Component {
 public:
  enum class STATE {
    IDLE,
    CLOSE_EYES,
    OPEN_EYES,
    choise_yes,
    choise_no,
    lookTarget,
    eatDelicious,
    eatUnpalatable,
    vomit,
    pepper,
    miss,
    happy,
    please,
    good,
    bad,
    /// The two halves of the reaction to a result; `isSelectOk` picks their sounds.
    jisuan1,
    jisuan2,
  };

  bool isBoy = false;
  /// Whether the last choice was right.
  bool isSelectOk = false;

  STATE state() const { return _state; }
  /// Does nothing when that is the state already.
  void SetState(STATE value);
  /// Reacts to whether the answer matched the food.
  void isSelectRight(bool value);
  /// Only notes it, for `jisuan1` and `jisuan2`.
  void isSelectRight_2(bool value);

  void GiveAnswer(bool isYes) { SetState(isYes ? STATE::choise_yes : STATE::choise_no); }
  void LookTarget(bool = false) { SetState(STATE::lookTarget); }
  /// Picks the food up and has it gone a second later.
  void Eat(Object& food, bool isDelicious);
  /// Plays the reaction "vomit" or "pepper", with its effect unless `effect` is empty.
  void PlayConfigAni(const std::string& reaction, const std::string& effect, const std::string& effectPoint = "");
  void PlayAni(const std::string& stateName);
  void Hide();

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void React();
  Routine Swallow(Handle<Object> food);
  Routine ShowEffect(Handle<Object> effect, float delay);

  Handle<RoleAni> _ani;
  Handle<Object> _head;
  Handle<Object> _handBone;
  Handle<Object> _vomitEff;
  Handle<Object> _pepperEff;
  /// Her tears and her bead of sweat.
  Handle<Object> _yanlei;
  Handle<Object> _han;
  STATE _state = STATE::IDLE;
};

}  // namespace nayvo
