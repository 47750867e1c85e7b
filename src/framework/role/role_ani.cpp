#include "framework/role/role_ani.h"

#include "data/save/user_data.h"
#include "data/tables/skin_template.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "framework/msg_handle.h"
#include "framework/role/ani_event.h"
#include "framework/util.h"

namespace nayvo {

NAYVO_COMPONENT(RoleAni);

void RoleAni::Load(const Fields& fields) {
  fields.Read("controller", controller);
  fields.Read("isNewMode", isNewMode);
  fields.Read("head", head);
}

void RoleAni::OnCreated() {
  Object& object = GetObject();
  if (!isNewMode) {
    Animator* ani = object.Get<Animator>();
    if (ani && controller) ani->SetController(controller);
    aniArr = {ani};
    return;
  }
  faceMateria = object.Require<MeshRenderer>("Role01/Role01_01");
  head = object.Child(kHeadPath);
  for (Object* part : object.Children()) Enlist(*part);
  OnChangeSki(UserData::Single().usedSkin());
  MsgHandle::Instance().Add(Define::Msg::CHANGE_SKIN, this, &RoleAni::OnChangeSki);
}

void RoleAni::Enlist(Object& part) {
  Animator& animator = part.GetOrAdd<Animator>();
  animator.SetController(controller);
  // Every part plays the same clip, but its events must be heard once.
  animator.sendsEvents = aniArr.size() == 1;
  aniArr.emplace_back(animator);
}

void RoleAni::AddPart(const std::string& name) {
  Object& part = Instantiate(fmt::format("Skin/{}/{}", Split(name, "_").at(1), name), &GetObject());
  part.GetOrAdd<AniEvent>();
  Util::SetLayer(part, GetObject().layer);
  part.SetLocalPosition(Vec3(0));
  Enlist(part);
}

void RoleAni::OnChangeSki(int skinId) {
  const SkinTemplate* row = SkinTemplate::Tem(skinId);
  if (!row || aniArr.empty() || !isNewMode) return;
  while (GetObject().ChildCount() > 1) GetObject().Children().back()->DestroyNow();
  aniArr.resize(1);
  for (const std::string& name : Split(row->res, ",")) AddPart(name);
  for (const Handle<Animator>& part : aniArr) part->JoinIn(*aniArr.front());
}

void RoleAni::ForEachAnimator(const std::function<void(Animator&)>& command) {
  for (Animator* animator : aniArr) {
    if (animator) command(*animator);
  }
}

void RoleAni::SetTrigger(const std::string& trigger) {
  ForEachAnimator([&](Animator& animator) { animator.SetTrigger(trigger); });
}

void RoleAni::SetBool(const std::string& flag, bool value) { SetInteger(flag, value); }

void RoleAni::SetInteger(const std::string& flag, int value) {
  ForEachAnimator([&](Animator& animator) { animator.SetInteger(flag, value); });
}

void RoleAni::Play(const std::string& state, int, float normalizedTime) {
  ForEachAnimator([&](Animator& animator) { animator.CrossFade(state, normalizedTime); });
}

std::string RoleAni::StateName() const { return !aniArr.empty() && aniArr[0] ? aniArr[0]->StateName() : ""; }

void RoleAni::SetFace(Face face) {
  constexpr std::array<std::string_view, 4> kTextures{"Role01_01", "Role01_01_01", "Role01_01_03",
                                                      "Role01_01_hongzhong"};
  const auto index = static_cast<size_t>(face);
  if (!faceMateria || index >= kTextures.size()) return;
  if (auto texture = Resources::Load<Texture>(fmt::format("Skin/face/{}", kTextures[index]))) {
    faceMateria->materials.at(0).SetTexture("_MainTex", std::move(texture));
  }
}

}  // namespace nayvo
