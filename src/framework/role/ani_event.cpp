#include "framework/role/ani_event.h"

#include "framework/msg_handle.h"

namespace nayvo {

NAYVO_COMPONENT(AniEvent);

void AniEvent::OnCreated() {
  Expose("FlyOver", FlyOver);
  Expose("GetEnti", GetEnti);
  Expose("AIStartAdditionScore", AIStartAdditionScore);
  Expose("AIPutTheBottleOnTheGround", AIPutTheBottleOnTheGround);
}

void AniEvent::FlyOver() { MsgHandle::Instance().Dispatcher(Define::Msg::Show_Evil_Eff); }
void AniEvent::GetEnti() { MsgHandle::Instance().Dispatcher(Define::Msg::GetEnti); }
void AniEvent::AIStartAdditionScore() { MsgHandle::Instance().Dispatcher(Define::Msg::AIShakeAndAddScore); }
void AniEvent::AIPutTheBottleOnTheGround() { MsgHandle::Instance().Dispatcher(Define::Msg::AIPutBottleDown); }

}  // namespace nayvo
