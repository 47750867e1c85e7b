#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Loads the current level's map in its first frame, for a scene that is opened by itself. The game scene has none,
/// since `API::LoadNextLevel` already loads the map there.
class Game : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace nayvo
