/*
 * Draws the outfit model into one texture and shows it in whichever image asked last. Create makes
 * the model on first use, and Refresh switches the camera on and hands over the texture.
 */
#include "game/hub/skin_rtt.h"

#include "data/save/user_data.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/msg_handle.h"

namespace nayvo {

NAYVO_COMPONENT(SkinRTT);

void SkinRTT::Create(RawImage& image, int skinId) {
  // Set before the model is made, because OnCreated takes the texture's size from it: an image of
  // 300 by 400 gives 600 by 800.
  img = image;
  skId = skinId;
  if (!ins) ins = Instantiate("Map/SkinRTT").Require<SkinRTT>();
  ins->Refresh();
}

void SkinRTT::OnCreated() {
  Scene::KeepAcrossLoads(GetObject());
  rttCamera_ = GetObject().Require<Camera>("Camera");
  ani_ = GetObject().Require<RoleAni>("Role");
  const glm::ivec2 size = 2 * glm::ivec2(img->Area().Size());
  rttCamera_->target = std::make_shared<RenderTexture>(size.x, size.y);
}

void SkinRTT::Refresh() {
  ShowOrHide(true);
  img->texture = rttCamera_->target;
  if (skId != 0) Preview(skId);
}

void SkinRTT::ShowOrHide(bool isActive) {
  if (ins) ins->rttCamera_->GetObject().SetActive(isActive);
}

void SkinRTT::Equip(int skinId) {
  UserData::Single().UnLock(skinId);
  UserData::Single().SetUsedSkin(skinId);
  MsgHandle::Instance().Dispatcher(Define::Msg::CHANGE_SKIN, skinId);
  // Without a preview the outfit is still saved and announced; only the gesture is left out.
  if (ins) ins->ani_->SetTrigger("equip");
}

}  // namespace nayvo
