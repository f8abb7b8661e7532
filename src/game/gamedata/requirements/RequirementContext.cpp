/*
 * Settles which player a requirement is tested on: the one a context carries, or the local player
 * when either is null.
 */
#include "game/gamedata/requirements/RequirementContext.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"

namespace Requirements {

RequirementContext::RequirementContext(LocalPlayer* player) : player(player) {}

LocalPlayer* TestedPlayer(const RequirementContext* context) {
    return context && context->player ? context->player.Get() : MainController::GetLocalPlayer();
}

}  // namespace Requirements
