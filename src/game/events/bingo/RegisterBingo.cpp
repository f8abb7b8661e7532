/*
 * Makes the bingo event known to the engine under the names that data uses: XML tags for the game
 * data, component names for menus and panels, and ground manager names for the two managers.
 * RegisterBingo is the single entry point and calls the helpers for game data, scripts and menus
 * before it registers the rest. Nothing here creates an event or opens a menu. It has to run
 * before anything looks up one of these names.
 */
#include "game/events/bingo/RegisterBingo.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/events/bingo/BingoEventBuilding.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventLeaderboardCache.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/BingoEventNotifications.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/events/bingo/BingoScripts.h"
#include "game/events/bingo/LootBingoPointsReward.h"
#include "game/events/bingo/menus/BingoEventActivePanel.h"
#include "game/events/bingo/menus/BingoEventBoardPanel.h"
#include "game/events/bingo/menus/BingoEventBoostMenus.h"
#include "game/events/bingo/menus/BingoEventLeaderboardMenus.h"
#include "game/events/bingo/menus/BingoEventLevelUpMenu.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/events/bingo/menus/BingoEventRewardMenus.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Binds XML tags to description classes. The tags are part of the data format, so a tag and the
// data that uses it must change together.
void RegisterBingoGameData() {
    XmlToTypeMappings::AddMapping<BingoEventItemDescription>("bingoEvent");
    XmlToTypeMappings::AddMapping<BingoEventBoostItemDescription>("bingoEventBoost");
    XmlToTypeMappings::AddMapping<BingoEventOrderSettingsDescription>("bingoEventOrderSettings");
    XmlToTypeMappings::AddMapping<BingoEventGridTemplatesDescription>("bingoEventGridTemplates");
    XmlToTypeMappings::AddMapping<BingoEventPredefinedBoardDescription>("bingoEventPredefinedBoard");
    XmlToTypeMappings::AddMapping<BingoEventPendingPrizeItemDescription>("bingoEventPendingPrize");
    // Building and ingredient descriptions are parts of an item, so they go into the table for
    // item components and not into the general one.
    ItemComponentXmlToTypeMappings::AddMapping<BingoEventBuildingDescription>("bingoEventBuilding");
    // The tag "bingoEvent" is used twice without a clash because the tables differ. In the general
    // table it gives a BingoEventItemDescription, and among an item's components it gives the
    // ingredient's list of events.
    ItemComponentXmlToTypeMappings::AddMapping<IngredientBingoEventDescription>("bingoEvent");
    RegisterBingoEventNotifications();
}

// Each string repeats the name of its class. A new menu, panel, entry or button class needs a line
// here before it can be created by name, and a renamed class should keep its old string for as
// long as data still uses it.
void RegisterBingoMenus() {
    RegisterComponent<BingoEventMenu>("BingoEventMenu");
    RegisterComponent<BingoEventBoardPanel>("BingoEventBoardPanel");
    RegisterComponent<BingoEventInactivePanel>("BingoEventInactivePanel");
    RegisterComponent<BingoEventStartMenu>("BingoEventStartMenu");
    RegisterComponent<BingoEventEndMenu>("BingoEventEndMenu");
    RegisterComponent<DeactivateExpiredBingoEventMenu>("DeactivateExpiredBingoEventMenu");
    RegisterComponent<BingoEventActivePanel>("BingoEventActivePanel");
    // Entries and buttons are registered one by one like whole menus, since each is a component
    // with a name of its own.
    RegisterComponent<BingoEventOrderEntry>("BingoEventOrderEntry");
    RegisterComponent<BingoEventOrderConfirmMenu>("BingoEventOrderConfirmMenu");
    RegisterComponent<BingoEventOrderConfirmButton>("BingoEventOrderConfirmButton");
    RegisterComponent<BingoEventOrderDiscardButton>("BingoEventOrderDiscardButton");
    RegisterComponent<BingoEventAutoCompleteTripleBingoButton>("BingoEventAutoCompleteTripleBingoButton");
    RegisterComponent<BingoEventBoardCompleteInfoMenu>("BingoEventBoardCompleteInfoMenu");
    RegisterComponent<BingoEventOrderItemAvailableEntry>("BingoEventOrderItemAvailableEntry");
    RegisterComponent<BingoEventSpeedyBingoEntry>("BingoEventSpeedyBingoEntry");
    RegisterComponent<BingoEventRewardsContainerEntry>("BingoEventRewardsContainerEntry");
    RegisterComponent<BingoEventProgressMenu>("BingoEventProgressMenu");
    RegisterComponent<BingoEventBoardRewardMenu>("BingoEventBoardRewardMenu");
    RegisterComponent<BingoEventBoardRewardMenuRewardEntry>("BingoEventBoardRewardMenuRewardEntry");
    RegisterComponent<BingoEventLevelUpMenu>("BingoEventLevelUpMenu");
    RegisterComponent<BingoEventBoostEntry>("BingoEventBoostEntry");
    RegisterComponent<BingoEventBoostConfirmationMenu>("BingoEventBoostConfirmationMenu");
    RegisterComponent<BingoEventBoostDoubleConfirmButton>("BingoEventBoostDoubleConfirmButton");
    RegisterComponent<BingoEventBoostEventIconEntry>("BingoEventBoostEventIconEntry");
    // The leaderboard has separate menus for the running event, for the final snapshot and for the
    // prize. The last two belong to the time after an event, when BingoEventPendingPrizeManager
    // deals with its prize.
    RegisterComponent<BingoEventLeaderboard>("BingoEventLeaderboard");
    RegisterComponent<BingoEventLeaderboardEntry>("BingoEventLeaderboardEntry");
    RegisterComponent<BingoEventLeaderboardRewardEntry>("BingoEventLeaderboardRewardEntry");
    RegisterComponent<BingoEventLeaderboardMenu>("BingoEventLeaderboardMenu");
    RegisterComponent<BingoEventLeaderboardSnapshotMenu>("BingoEventLeaderboardSnapshotMenu");
    RegisterComponent<BingoEventLeaderboardPrizeMenu>("BingoEventLeaderboardPrizeMenu");
}

}  // namespace

// Call it once at startup. The helpers fill separate groups of names, and a group left out would
// fail only later, when data first asks for one of its names.
void RegisterBingo() {
    RegisterBingoGameData();
    RegisterBingoScripts();
    RegisterBingoMenus();
    // The landing point for flying points is a component as well. LootBingoPointsReward asks for
    // it through its static Target and not by this name.
    RegisterComponent<BingoPointsSliderTarget>("BingoPointsSliderTarget");
    RegisterComponent<BingoEventLeaderboardCache>("BingoEventLeaderboardCache");
    // Managers go through RegisterGroundManager and not RegisterComponent. The first handles the
    // event itself, the second the prizes left by finished events.
    RegisterGroundManager<BingoEventManager>("BingoEventManager");
    RegisterGroundManager<BingoEventPendingPrizeManager>("BingoEventPendingPrizeManager");
}
