#include "game/accounts/RegisterAccounts.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/accounts/PlayersInfoLoader.h"

void RegisterAccounts() {
    RegisterComponent<PlayersInfoLoaderManager>("PlayersInfoLoaderManager");
}
