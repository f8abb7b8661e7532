/*
 * Makes the club events known to the rest of the game by tying names to types. Data elements, item
 * components and requirements go into the XML mappings, while menus, buildings and caches become
 * components and the managers become ground managers. One public function runs the private groups
 * and the registration functions of neighbouring modules in turn. The names are the contract: data
 * and templates refer to a type by its string, so renaming a class is harmless only while its
 * string stays the same.
 */
#include "game/guilds/events/RegisterGuildEvents.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/guilds/events/GuildEventBuildings.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventDimensions.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventNotifications.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventPlanningBuilding.h"
#include "game/guilds/events/GuildEventRequirements.h"
#include "game/guilds/events/GuildEventScripts.h"
#include "game/guilds/events/menus/GuildEventBoardMenu.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/guilds/events/menus/GuildEventOrdersPanel.h"
#include "game/guilds/events/menus/GuildEventProductMasteryUpgradeMenu.h"
#include "game/guilds/events/menus/GuildEventRewardMenus.h"
#include "game/guilds/events/menus/GuildEventThoughtsMenu.h"
#include "game/guilds/events/menus/GuildStorageMenu.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Maps the element names of the game data to the description types that read them. A new kind of
// event data needs its line here before the data can use it.
void RegisterGuildEventGameData() {
    XmlToTypeMappings::AddMapping<GuildEventDescription>("guildEvent");
    XmlToTypeMappings::AddMapping<GuildEventOrderItemDescription>("guildEventOrder");
    XmlToTypeMappings::AddMapping<GuildEventPendingPrizeItemDescription>("guildEventPendingPrize");
    // The name "guildEvent" is used twice without a clash, because item components have their own
    // table: as an element of its own it is an event, inside an item it is the ingredient's event
    // component.
    ItemComponentXmlToTypeMappings::AddMapping<IngredientGuildEventDescription>("guildEvent");
    ItemComponentXmlToTypeMappings::AddMapping<GuildEventBuildingDescription>("guildEventBuilding");
    ItemComponentXmlToTypeMappings::AddMapping<GuildEventOrderBuildingDescription>("guildEventOrderBuilding");
    ItemComponentXmlToTypeMappings::AddMapping<GuildIngredientStorageBuildingDescription>(
        "guildIngredientStorageBuilding");
    ItemComponentXmlToTypeMappings::AddMapping<GuildEventPlanningBuildingDescription>("guildEventPlanningBuilding");
    // Requirements share the general table with the descriptions above, not the one for item
    // components, so their names must differ from those of the other entries there.
    XmlToTypeMappings::AddMapping<Requirements::GuildEventLevelRequirement>("guildEventLevelRequirement");
    XmlToTypeMappings::AddMapping<Requirements::CanClaimGuildEventPrizeRequirement>(
        "canClaimGuildEventPrizeRequirement");
    XmlToTypeMappings::AddMapping<Requirements::CanStartNextGuildEventRequirement>("canStartNextGuildEventRequirement");
}

// Registers the menus together with the panels, entries and buttons they are built from. Each part
// needs its own line, since registering a menu does not register the parts inside it. The strings
// repeat the class names here, but they are separate keys that a renaming tool will not keep in
// step.
void RegisterGuildEventMenus() {
    RegisterComponent<GuildEventBoardMenu>("GuildEventBoardMenu");
    RegisterComponent<GuildEventBoardActiveEventPanel>("GuildEventBoardActiveEventPanel");
    RegisterComponent<GuildEventBoardNoEventPanel>("GuildEventBoardNoEventPanel");
    RegisterComponent<GuildEventInfoMenu>("GuildEventInfoMenu");
    RegisterComponent<GuildEventOrdersPanel>("GuildEventOrdersPanel");
    RegisterComponent<GuildEventOrderEntry>("GuildEventOrderEntry");
    RegisterComponent<GuildEventDiscardedOrderEntry>("GuildEventDiscardedOrderEntry");
    RegisterComponent<GuildEventPointsBar>("GuildEventPointsBar");
    RegisterComponent<GuildEventStartMenu>("GuildEventStartMenu");
    RegisterComponent<GuildEventEndMenu>("GuildEventEndMenu");
    RegisterComponent<GuildEventEndNoRewardMenu>("GuildEventEndNoRewardMenu");
    RegisterComponent<GuildEventMysteryBoxMenu>("GuildEventMysteryBoxMenu");
    RegisterComponent<GuildEventLevelUpMenu>("GuildEventLevelUpMenu");
    RegisterComponent<GuildEventLevelUpUnlockEntry>("GuildEventLevelUpUnlockEntry");
    RegisterComponent<GuildEventPrizeMenu>("GuildEventPrizeMenu");
    RegisterComponent<GuildEventPrizeGiftBoxPanel>("GuildEventPrizeGiftBoxPanel");
    RegisterComponent<GuildEventLeaderboardMenu>("GuildEventLeaderboardMenu");
    RegisterComponent<GuildEventClubsButton>("GuildEventClubsButton");
    RegisterComponent<GuildEventMembersButton>("GuildEventMembersButton");
    RegisterComponent<GuildEventLeaderboardEventGroupPanel>("GuildEventLeaderboardEventGroupPanel");
    RegisterComponent<GuildEventLeaderboardEventGroupNoEventPanel>("GuildEventLeaderboardEventGroupNoEventPanel");
    RegisterComponent<GuildEventLeaderboardClubEntry>("GuildEventLeaderboardClubEntry");
    // The shared bases of the club and member panels are registered under their own names as well
    // as the panels for the running event and for the results.
    RegisterComponent<GuildEventLeaderboardClubsPanelBase>("GuildEventLeaderboardClubsPanelBase");
    RegisterComponent<GuildEventLeaderboardClubsPanel>("GuildEventLeaderboardClubsPanel");
    RegisterComponent<GuildEventLeaderboardMemberEntry>("GuildEventLeaderboardMemberEntry");
    RegisterComponent<GuildEventLeaderboardMembersPanelBase>("GuildEventLeaderboardMembersPanelBase");
    RegisterComponent<GuildEventLeaderboardMembersPanel>("GuildEventLeaderboardMembersPanel");
    RegisterComponent<GuildEventResultLeaderboardMenu>("GuildEventResultLeaderboardMenu");
    RegisterComponent<GuildEventResultLeaderboardMembersPanel>("GuildEventResultLeaderboardMembersPanel");
    RegisterComponent<GuildEventResultLeaderboardClubsPanel>("GuildEventResultLeaderboardClubsPanel");
    RegisterComponent<GuildEventThoughtsMenu>("GuildEventThoughtsMenu");
    RegisterComponent<GuildEventProductMasteryUpgradeMenu>("GuildEventProductMasteryUpgradeMenu");
    RegisterComponent<GuildEventProductMasteryUpgradeButton>("GuildEventProductMasteryUpgradeButton");
    RegisterComponent<GuildStorageMenu>("GuildStorageMenu");
    RegisterComponent<GuildEventInventoryEntry>("GuildEventInventoryEntry");
    RegisterComponent<GuildEventItemsPanel>("GuildEventItemsPanel");
    RegisterComponent<GuildUpgradeTokensPanel>("GuildUpgradeTokensPanel");
}

}  // namespace

// The single entry point for club events. Functions such as `RegisterGuildEventScripts` live
// beside the types they register, so a new script step or suggestion is added there and not here.
void RegisterGuildEvents() {
    RegisterGuildEventGameData();
    RegisterGuildEventDimensions();
    RegisterGuildEventNotifications();
    RegisterGuildEventScripts();
    RegisterGuildEventMenus();
    // A building takes two registrations: its description above, under a name with a small first
    // letter, and its behaviour here, under one with a capital. The planner has a third, since its
    // badge is a component too. Leaving one out breaks only that half, which makes the cause easy
    // to miss.
    RegisterComponent<GuildEventBuilding>("GuildEventBuilding");
    RegisterComponent<GuildEventOrderBuilding>("GuildEventOrderBuilding");
    RegisterComponent<GuildIngredientStorageBuilding>("GuildIngredientStorageBuilding");
    RegisterComponent<GuildEventPlanningBuilding>("GuildEventPlanningBuilding");
    RegisterComponent<GuildEventPlanningBuildingIndicator>("GuildEventPlanningBuildingIndicator");
    RegisterComponent<GuildEventLeaderboardGroupCache>("GuildEventLeaderboardGroupCache");
    RegisterComponent<GuildEventTopGuildsCache>("GuildEventTopGuildsCache");
    // Managers go through a registration of their own. Requirements, scripts and menus reach the
    // event manager through an instance lookup and take null for "no event", so without this line
    // they would quietly act as if no event ever ran.
    RegisterGroundManager<GuildEventManager>("GuildEventManager");
    RegisterGroundManager<GuildEventOrdersManager>("GuildEventOrdersManager");
    RegisterGroundManager<GuildEventPostmanManager>("GuildEventPostmanManager");
}
