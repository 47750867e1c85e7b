#include "game/hub/api.h"

#include "data/save/user_data.h"
#include "framework/persistence.h"
#include "framework/ui/talk_view.h"
#include "framework/ui/ui_handle.h"
#include "services/consent/top_gdpr_tips.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr int kFirstLevel = 1001;

}  // namespace

void API::GameLaunch() {
  UiHandle::OpenWindow<TalkView>();
  if (UserData::Single().maxUnlockLevel() == kFirstLevel) {
    Dq::ins().GameStartTag(Dq::GameStartType::HOME);
    LoadSceneAnysc(Scene::GameScene);
  } else {
    LoadSceneAnysc(Scene::HomeScene);
  }
  TopGdprTips::SetOutGameLevelEnd(Dq::GdprJump);
}

void API::LoadSceneAnysc(Scene scene, Action call) {
  Persistence::LoadScene(static_cast<int>(scene), [call] {
    UiHandle::CloseAllWindows();
    if (call) call();
  });
}

}  // namespace nayvo
