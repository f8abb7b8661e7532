/*
 * Makes the quest features known by name, so that XML elements and component names can be turned
 * into objects.
 */
#include "game/quests/RegisterQuests.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/achievements/RegisterAchievements.h"
#include "game/quests/actions/MoveCameraGameAction.h"
#include "game/quests/guidance/RegisterGuidance.h"
#include "game/quests/hints/HintDescription.h"
#include "game/quests/hints/HintsManager.h"
#include "game/quests/model/RegisterQuestLog.h"
#include "game/quests/scripts/RegisterScripts.h"

void RegisterQuests() {
    RegisterQuestLog();
    RegisterScripts();
    RegisterGuidance();
    RegisterAchievements();
    // Each string is the key under which its type is looked up. Renaming one here alone would
    // leave data that still uses the old name without a match.
    XmlToTypeMappings::AddMapping<HintDescription>("hint");
    RegisterComponent<HintsManager>("HintsManager");
    RegisterComponent<GameEventManager>("GameEventManager");
    GameActionXmlToTypeMappings::AddMapping<MoveCameraGameActionDescription>("moveCamera");
}
