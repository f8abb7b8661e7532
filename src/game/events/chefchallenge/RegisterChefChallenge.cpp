/*
 * Makes the chef challenge known to the game by binding the names used in game data and templates
 * to C++ types. RegisterChefChallenge is the single entry point and runs the groups one after
 * another: game data, scripts, dimensions, menus, then the remaining components and the ground
 * managers. Nothing is created here beyond these bindings, so they have to be in place before data
 * or templates that use the names are loaded.
 */
#include "game/events/chefchallenge/RegisterChefChallenge.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeDimensions.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/ChefChallengeNotifications.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/ChefChallengeScripts.h"
#include "game/events/chefchallenge/ChefChallengeTaskKinds.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/events/chefchallenge/menus/ChefChallengeLeaderboardPanels.h"
#include "game/events/chefchallenge/menus/ChefChallengeMenu.h"
#include "game/events/chefchallenge/menus/ChefChallengeSmallMenus.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// The name "chefChallenge" is used twice without a clash, because one mapping is for items and the
// other for item components: the first yields the challenge itself, the second the part that marks
// an ingredient as fit for challenge tasks. Task kinds and notifications add their own mappings
// through the two calls at the end.
void RegisterChefChallengeGameData() {
    XmlToTypeMappings::AddMapping<ChefChallengeItemDescription>("chefChallenge");
    XmlToTypeMappings::AddMapping<ChefChallengePendingPrizeItemDescription>("chefChallengePendingPrize");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientChefChallengeDescription>("chefChallenge");
    ItemComponentXmlToTypeMappings::AddMapping<ChefChallengeBuildingDescription>("chefChallengeBuilding");
    RegisterChefChallengeTaskKinds();
    RegisterChefChallengeNotifications();
}

// Each string equals the name of its class, but nothing ties the two together: renaming a class
// leaves the string as it was, and changing the string breaks the templates that refer to it. A
// new menu part needs a line here before a template can name it.
void RegisterChefChallengeMenus() {
    RegisterComponent<ChefChallengeMenu>("ChefChallengeMenu");
    RegisterComponent<ChefChallengeActiveTaskEntry>("ChefChallengeActiveTaskEntry");
    RegisterComponent<ChefChallengeCompleteTaskEntry>("ChefChallengeCompleteTaskEntry");
    RegisterComponent<ChefChallengeCooldownTaskEntry>("ChefChallengeCooldownTaskEntry");
    RegisterComponent<ChefChallengeSkipButton>("ChefChallengeSkipButton");
    RegisterComponent<ChefChallengeSkipCooldownButton>("ChefChallengeSkipCooldownButton");
    RegisterComponent<ChefChallengeTaskToolTip>("ChefChallengeTaskToolTip");
    RegisterComponent<ChefChallengeTaskToolTipHook>("ChefChallengeTaskToolTipHook");
    RegisterComponent<ChefChallengeLeaderboard>("ChefChallengeLeaderboard");
    RegisterComponent<ChefChallengeLeaderboardEntry>("ChefChallengeLeaderboardEntry");
    RegisterComponent<ChefChallengeLeaderboardPanel>("ChefChallengeLeaderboardPanel");
    RegisterComponent<ChefChallengeLeaderboardActivePanel>("ChefChallengeLeaderboardActivePanel");
    RegisterComponent<ChefChallengeLeaderboardLockedPanel>("ChefChallengeLeaderboardLockedPanel");
    RegisterComponent<ChefChallengeEndLeaderboardMenu>("ChefChallengeEndLeaderboardMenu");
    RegisterComponent<ChefChallengeLeaderboardPrizeMenu>("ChefChallengeLeaderboardPrizeMenu");
    RegisterComponent<ChefChallengeButton>("ChefChallengeButton");
    RegisterComponent<ShowChefChallengeMenuButton>("ShowChefChallengeMenuButton");
    RegisterComponent<ChefChallengeInfoMenu>("ChefChallengeInfoMenu");
    RegisterComponent<ChefChallengeLockedMenu>("ChefChallengeLockedMenu");
    RegisterComponent<ChefChallengeLevelUpMenu>("ChefChallengeLevelUpMenu");
    RegisterComponent<ChefChallengeTutorialGiftMenu>("ChefChallengeTutorialGiftMenu");
    RegisterComponent<ChefChallengeTaskCompleteNotification>("ChefChallengeTaskCompleteNotification");
    RegisterComponent<ChefChallengeTaskInProgressNotification>("ChefChallengeTaskInProgressNotification");
    RegisterComponent<ChefChallengeTaskCompletedCounter>("ChefChallengeTaskCompletedCounter");
}

}  // namespace

void RegisterChefChallenge() {
    RegisterChefChallengeGameData();
    RegisterChefChallengeScripts();
    RegisterChefChallengeDimensions();
    RegisterChefChallengeMenus();
    // Registered apart from the menus, since this component belongs to the heat reward and sits on
    // the HUD's slider.
    RegisterComponent<HeatSliderTarget>("HeatSliderTarget");
    RegisterComponent<ChefChallengeLeaderboardCache>("ChefChallengeLeaderboardCache");
    // The two managers go in as ground managers and not as plain components, so they come with the
    // world. HeatSliderTarget can therefore exist before ChefChallengeManager does, and looks for
    // it when enabled.
    RegisterGroundManager<ChefChallengeManager>("ChefChallengeManager");
    RegisterGroundManager<ChefChallengePendingPrizeManager>("ChefChallengePendingPrizeManager");
}
