#include "framework/shell/game.h"

#include "engine/scene/fields.h"
#include "game/hub/api.h"

namespace nayvo {

NAYVO_COMPONENT(Game);

void Game::OnFirstFrame() { API::LoadLevel(0); }

}  // namespace nayvo
