/*
 * Creates the tips, sends the game start report and sets the view type that Persistence reads each
 * frame.
 */
#include "framework/map_base.h"

#include "framework/persistence.h"
#include "services/consent/top_gdpr_tips.h"
#include "services/tracking/dq.h"

namespace nayvo {

void MapBase::OnStart() {
  TopGdprTips::Create();
  Dq::ins().SendGameStartDq();
  Persistence::viewType = Persistence::kLevelView;
}

}  // namespace nayvo
