#pragma once

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class InventoryResultNode;

/// Logs in to the game server, and reloads the game on the player's own world or on another's.
class UserManager : public Utils::SingletonBehaviour<UserManager> {
public:
    void ReloadGameForLocalPlayer();

    /// The server has answered the log-in with a usable record.
    Event<InventoryResultNode*> getItemsEvent;
    /// The record is in, the game data are current, and the game is enabled.
    Event<> readyEvent;
};
