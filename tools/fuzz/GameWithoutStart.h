#pragma once

#include "app/RegisterAll.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"

/// The game's components, its balance and its main controller, for a fuzz target of something that the game reads: what
/// that needs of a running game, without the start that logs in and opens a town.
inline void CreateGameWithoutStart() {
    RegisterAll();
    DynamicDescriptionManager::ReadBalanceFile(DynamicDescriptionManager::LoadBuiltInXml());
    MainController::CreateWithoutStartUp();
}
