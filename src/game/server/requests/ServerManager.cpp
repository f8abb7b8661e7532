#include "game/server/requests/ServerManager.h"

ServerManager::~ServerManager() = default;
