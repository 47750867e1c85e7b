#include "framework/map_base.h"

#include "framework/persistence.h"

namespace nayvo {

void MapBase::OnStart() { Persistence::viewType = Persistence::kLevelView; }

}  // namespace nayvo
