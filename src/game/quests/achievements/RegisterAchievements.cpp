/*
 * Makes the achievement classes known by name: descriptions under their XML element names, the
 * manager as a ground manager, and the menu and banner parts as components. It also defines the
 * kind that counts land expansions, which needs only an event and a description. The mappings have
 * to be in place before the game data is read.
 */
#include "game/quests/achievements/RegisterAchievements.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/quests/achievements/AchievementBuilding.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementKinds.h"
#include "game/quests/achievements/AchievementManager.h"
#include "game/quests/achievements/AchievementNotification.h"
#include "game/quests/achievements/menus/AchievementMenu.h"
#include "game/world/ground/GroundManagers.h"

namespace Achievements {

/// Counts the plots of land that the player adds.
class OwnExpansionAchievement : public CountingAchievement<&GameEventManager::ExpansionUnlockedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

}  // namespace Achievements

// Adds no attributes of its own; the template supplies the CreateAchievement that makes the
// counting achievement above.
class OwnExpansionAchievementDescription : public AchievementKindDescription<Achievements::OwnExpansionAchievement> {};

void RegisterAchievements() {
    XmlToTypeMappings::AddMapping<AchievementItemDescription>("achievementItem");
    ItemComponentXmlToTypeMappings::AddMapping<AchievementBuildingDescription>("achievementBuilding");
    // The name must match the child element in the game data, because AchievementItemDescription
    // requires each child it reads to be mapped.
    AchievementXmlToTypeMappings::AddMapping<OwnExpansionAchievementDescription>("ownExpansionAchievement");
    RegisterGroundManager<AchievementManager>("AchievementManager");
    RegisterComponent<AchievementMenu>("AchievementMenu");
    RegisterComponent<AchievementEntry>("AchievementEntry");
    RegisterComponent<AchievementEntryContent>("AchievementEntryContent");
    RegisterComponent<AchievementNotification>("AchievementNotification");
}
