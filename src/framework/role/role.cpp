#include "framework/role/role.h"

#include "engine/scene/fields.h"
#include "framework/common.h"

namespace nayvo {
namespace {

constexpr float kReachTime = 0.44f;
constexpr float kEatTime = 1;
constexpr float kVomitDelay = 0.5f;
constexpr float kEffectTime = 3;

/// In the order of Role::STATE.
constexpr std::array kTriggers{"idle",         "CLOSE_EYES",     "OPEN_EYES", "choise_yes", "choise_no", "lookTarget",
                               "eatDelicious", "eatUnpalatable", "vomit",     "pepper",     "angry",     "happy",
                               "please",       "good",           "bad",       "jisuan1",    "jisuan2"};

/// He has no tears and no sweat.
void Show(Object* prop, bool shown) {
  if (prop) prop->SetActive(shown);
}

}  // namespace

NAYVO_COMPONENT(Role);

void Role::Load(const Fields& fields) { fields.Read("isBoy", isBoy); }

void Role::OnCreated() {
  Object& model = GetObject().Child("Role");
  _ani = model.Require<RoleAni>();
  _head = model.Child(isBoy ? RoleAni::kManHeadPath : RoleAni::kHeadPath);
  _handBone = model.Child(isBoy ? RoleAni::kManHandPath : RoleAni::kHandPath);
  _vomitEff = _head->Child("Zvk120_Vomit");
  _pepperEff = _head->Child("Zvk120_Pepper");
  if (isBoy) return;
  _yanlei = _head->Child("yanlei");
  _han = _head->Child("han");
  Show(_yanlei, false);
}

void Role::SetState(STATE value) {
  if (std::exchange(_state, value) == value) return;
  Show(_yanlei, value == STATE::miss || (value == STATE::jisuan2 && !isSelectOk));
  Show(_han, value == STATE::good);
  _ani->SetTrigger(kTriggers.at(static_cast<size_t>(value)));
  React();
  _ani->SetFace(value == STATE::pepper  ? RoleAni::Face::hot
                : value == STATE::vomit ? RoleAni::Face::nausea
                                        : RoleAni::Face::normal);
}

void Role::React() {
  if (_state == STATE::miss && !isBoy) Common::PlaySoundEffect("SFX:001_girl_weep");
  if (_state == STATE::happy && !isBoy) Common::PlaySoundEffect("SFX:001_girl_happy");
  if (_state == STATE::jisuan1) Common::PlaySoundEffect(isSelectOk ? "SFX:002_girl_yeah" : "SFX:002_girl_unhappy");
  if (_state == STATE::jisuan2) Common::PlaySoundEffect(isSelectOk ? "SFX:002_girl_laugh" : "SFX:002_girl_weep");
}

void Role::isSelectRight(bool value) {
  _ani->SetBool("selectOk", value);
  _ani->SetTrigger("selectOver");
}

void Role::isSelectRight_2(bool value) {
  isSelectOk = value;
  _ani->SetBool("selectOk", value);
}

void Role::Eat(Object& food, bool isDelicious) {
  if (!isBoy) Common::PlaySoundEffect("SFX:001_girl_eat");
  SetState(isDelicious ? STATE::eatDelicious : STATE::eatUnpalatable);
  Start(Swallow(food));
}

Routine Role::Swallow(Handle<Object> food) {
  co_await Seconds(kReachTime);
  if (food) {
    food->SetParent(_handBone);
    food->SetLocal({.scale = food->LocalScale()});
  }
  co_await Seconds(kEatTime - kReachTime);
  Show(food, false);
}

void Role::PlayConfigAni(const std::string& reaction, const std::string& effect, const std::string&) {
  const bool isVomit = reaction == "vomit";
  if (!isVomit && reaction != "pepper") return;
  SetState(isVomit ? STATE::vomit : STATE::pepper);
  Common::PlaySoundEffect((isBoy ? "SFX:002_boy_" : "SFX:001_girl_") + reaction);
  if (!effect.empty()) Start(ShowEffect(isVomit ? _vomitEff : _pepperEff, isVomit ? kVomitDelay : 0));
}

Routine Role::ShowEffect(Handle<Object> effect, float delay) {
  co_await Seconds(delay);
  Show(effect, true);
  co_await Seconds(kEffectTime);
  Show(effect, false);
}

void Role::PlayAni(const std::string& stateName) {
  _ani->Play(stateName);
  Show(_han, false);
  if (stateName == "Lose2") Show(_yanlei, true);
  const std::pair<const char*, const char*> sounds[] = {{"Lose2", "SFX:002_girl_weep"},
                                                        {"Success2", "SFX:002_girl_laugh"},
                                                        {"Lose1", "SFX:002_girl_unhappy"},
                                                        {"Success1", "SFX:002_girl_yeah"}};
  for (const auto& [name, sound] : sounds) {
    if (stateName == name) Common::PlaySoundEffect(sound);
  }
}

void Role::Hide() {
  Show(_vomitEff, false);
  Show(_pepperEff, false);
  GetObject().SetActive(false);
}

}  // namespace nayvo
