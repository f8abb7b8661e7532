#include "game/quests/RegisterQuests.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/quests/GameEventManager.h"

void RegisterQuests() {
    RegisterComponent<GameEventManager>("GameEventManager");
}
