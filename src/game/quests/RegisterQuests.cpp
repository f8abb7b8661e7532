#include "game/quests/RegisterQuests.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/actions/MoveCameraGameAction.h"

void RegisterQuests() {
    RegisterComponent<GameEventManager>("GameEventManager");
    GameActionXmlToTypeMappings::AddMapping<MoveCameraGameActionDescription>("moveCamera");
}
