/*
 * Ties the names that game data and templates use to the guild types that stand behind them. It
 * fills separate registries: one for XML elements that are descriptions, one for XML elements that
 * are parts of an item, and one for components. Larger groups are handed on to registration
 * functions of their own. The code keeps no state and only makes entries, so it has to run before
 * anything looks one of these names up.
 */
#include "game/guilds/RegisterGuilds.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/buildings/GuildArchBuilding.h"
#include "game/guilds/events/RegisterGuildEvents.h"
#include "game/guilds/gifts/GuildGiftCounters.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/GuildGiftNotifications.h"
#include "game/guilds/gifts/menus/GuildGiftEntries.h"
#include "game/guilds/gifts/menus/GuildGiftMenus.h"
#include "game/guilds/gifts/menus/GuildGiftPanels.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/leagues/LeagueMenus.h"
#include "game/guilds/menus/CreateGuildMenu.h"
#include "game/guilds/menus/GuildDialogs.h"
#include "game/guilds/menus/GuildEmblemMenu.h"
#include "game/guilds/menus/GuildInbox.h"
#include "game/guilds/menus/GuildLanguageEntries.h"
#include "game/guilds/menus/GuildLeaderboards.h"
#include "game/guilds/menus/GuildLinks.h"
#include "game/guilds/menus/GuildMembers.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

// The entries are made unconditionally and nothing is reported back. A new guild type that data or
// templates refer to by name needs its own line here, in the registry that fits its kind.
void RegisterGuilds() {
    // Through this entry a <guildSettings> element becomes the record that
    // GuildSettingsDescription::Get looks for. Without such a record, Get answers with its
    // built-in defaults.
    XmlToTypeMappings::AddMapping<GuildSettingsDescription>("guildSettings");
    XmlToTypeMappings::AddMapping<LeagueDescription>("league");
    XmlToTypeMappings::AddMapping<GuildGiftItemDescription>("guildGift");
    // Entered with the item components and not with the descriptions above, because this element
    // describes a part of an item and not a record that stands by itself.
    ItemComponentXmlToTypeMappings::AddMapping<GuildGiftableDescription>("guildGiftable");
    // The records sent to and from the server are entered by a function kept next to their types,
    // so a new record is added there and not in this list.
    RegisterGuildNodes();
    // First link of a chain: the element is read into this description, its CreateComponent makes
    // the item's component, and that one puts a behaviour on the scene object.
    ItemComponentXmlToTypeMappings::AddMapping<FoodClubBuildingDescription>("foodClubBuilding");
    ItemComponentXmlToTypeMappings::AddMapping<GuildArchBuildingDescription>("guildArchBuilding");
    // The text is the key and the class is what it leads to. When a class is renamed, the text
    // must stay as the templates spell it. The base FoodClubBuilding has no entry, because
    // CreateGameObjectComponent adds either the local or the visit behaviour.
    RegisterComponent<FoodClubBuildingLocal>("FoodClubBuildingLocal");
    RegisterComponent<FoodClubBuildingVisit>("FoodClubBuildingVisit");
    RegisterComponent<GuildArchBuildingLocal>("GuildArchBuildingLocal");
    RegisterComponent<GuildArchBuildingVisit>("GuildArchBuildingVisit");
    RegisterComponent<FoodClubBuildingLogoPanel>("FoodClubBuildingLogoPanel");
    // Belongs on an object below a hut: its click handler climbs the parents until it meets a
    // FoodClubBuilding, and without one the click is left unprocessed.
    RegisterComponent<FoodClubEventBoard>("FoodClubEventBoard");
    RegisterComponent<GuildManager>("GuildManager");
    // Goes through the ground managers' own function, unlike GuildManager just above, which is
    // entered as an ordinary component.
    RegisterGroundManager<GuildGiftManager>("GuildGiftManager");
    // Enters the gift notifications through their own function; the gift panels, entries, menus
    // and counters follow here one by one.
    RegisterGuildGiftNotifications();
    RegisterComponent<GuildGiftPanel>("GuildGiftPanel");
    RegisterComponent<GuildGiftActivePanel>("GuildGiftActivePanel");
    RegisterComponent<GuildGiftCooldownButton>("GuildGiftCooldownButton");
    RegisterComponent<GuildGiftPlayerDonateIngredientEntry>("GuildGiftPlayerDonateIngredientEntry");
    RegisterComponent<GuildGiftPlayerClaimIngredientEntry>("GuildGiftPlayerClaimIngredientEntry");
    RegisterComponent<GuildGiftDonatorDetail>("GuildGiftDonatorDetail");
    RegisterComponent<CreateGuildGiftClaimIngredientMenu>("CreateGuildGiftClaimIngredientMenu");
    RegisterComponent<CreateGuildGiftRequestIngredientMenu>("CreateGuildGiftRequestIngredientMenu");
    RegisterComponent<CreateGuildGiftRequestIngredientPanel>("CreateGuildGiftRequestIngredientPanel");
    RegisterComponent<CreateGuildGiftRequestIngredientEntry>("CreateGuildGiftRequestIngredientEntry");
    RegisterComponent<UnseenGuildGiftIngredientReceivedCounter>("UnseenGuildGiftIngredientReceivedCounter");
    RegisterComponent<UnseenGuildGiftRequestCounter>("UnseenGuildGiftRequestCounter");
    RegisterComponent<GuildMenu>("GuildMenu");
    RegisterComponent<MyGuildPanel>("MyGuildPanel");
    RegisterComponent<MyGuildDetailPanel>("MyGuildDetailPanel");
    RegisterComponent<GuildDetailPanel>("GuildDetailPanel");
    // A member's row in the player's own guild has a separate key from this one, so a template
    // chooses between the two by name.
    RegisterComponent<GuildMemberEntry>("GuildMemberEntry");
    RegisterComponent<MyGuildMemberEntry>("MyGuildMemberEntry");
    RegisterComponent<GuildMemberProfileMenu>("GuildMemberProfileMenu");
    RegisterComponent<EditGuildMemberMenu>("EditGuildMemberMenu");
    RegisterComponent<EditGuildMemberTypeButton>("EditGuildMemberTypeButton");
    RegisterComponent<GuildInfo>("GuildInfo");
    RegisterComponent<GuildLogo>("GuildLogo");
    RegisterComponent<CreateGuildMenu>("CreateGuildMenu");
    RegisterComponent<EditGuildNameConfirmMenu>("EditGuildNameConfirmMenu");
    RegisterComponent<EditGuildNameConfirmButton>("EditGuildNameConfirmButton");
    RegisterComponent<CreateEmblemMenu>("CreateEmblemMenu");
    RegisterComponent<GuildLogoSelector>("GuildLogoSelector");
    RegisterComponent<GuildLogoEntry>("GuildLogoEntry");
    RegisterComponent<SearchGuildPanel>("SearchGuildPanel");
    RegisterComponent<SearchGuildDetailPanel>("SearchGuildDetailPanel");
    RegisterComponent<GuildEntry>("GuildEntry");
    RegisterComponent<GuildSearchTypeMenu>("GuildSearchTypeMenu");
    RegisterComponent<GuildSearchTypeEntry>("GuildSearchTypeEntry");
    RegisterComponent<GuildLeaderboardHallOfFamePanel>("GuildLeaderboardHallOfFamePanel");
    // The base panel has a key of its own beside the derived one, so a template can name either.
    // The top guilds panels below follow the same pattern.
    RegisterComponent<GuildLeaderboardHallOfFamePanelBase>("GuildLeaderboardHallOfFamePanelBase");
    RegisterComponent<GuildLeaderboardHallOfFameClubEntry>("GuildLeaderboardHallOfFameClubEntry");
    RegisterComponent<GuildLeaderboardTopGuildsPanel>("GuildLeaderboardTopGuildsPanel");
    RegisterComponent<GuildLeaderboardTopGuildsPanelBase>("GuildLeaderboardTopGuildsPanelBase");
    RegisterComponent<GuildLeaderboardTopGuildsEntry>("GuildLeaderboardTopGuildsEntry");
    RegisterComponent<GuildMessageInboxPanel>("GuildMessageInboxPanel");
    // This key has no guild in its name, as is true of OpenMenuTabButton further down. Take care
    // that no other component is entered under the same text.
    RegisterComponent<InboxEntry>("InboxEntry");
    RegisterComponent<InboxInviteEntry>("InboxInviteEntry");
    RegisterComponent<GuildInviteButton>("GuildInviteButton");
    RegisterComponent<GuildInviteMenu>("GuildInviteMenu");
    RegisterComponent<DisableGuildInvitesButton>("DisableGuildInvitesButton");
    RegisterComponent<DisableGuildInvitesMenu>("DisableGuildInvitesMenu");
    RegisterComponent<GuildConfirmMenu>("GuildConfirmMenu");
    RegisterComponent<GuildCreatedMenu>("GuildCreatedMenu");
    RegisterComponent<GuildTypeButton>("GuildTypeButton");
    RegisterComponent<SetGuildLogoButton>("SetGuildLogoButton");
    RegisterComponent<ShowCreateGuildMenuButton>("ShowCreateGuildMenuButton");
    RegisterComponent<OpenMenuTabButton>("OpenMenuTabButton");
    RegisterComponent<OpenGuildInboxButton>("OpenGuildInboxButton");
    RegisterComponent<LeaguePointEntry>("LeaguePointEntry");
    RegisterComponent<LeagueTrophiesMenu>("LeagueTrophiesMenu");
    RegisterComponent<LeagueTrophiesEntry>("LeagueTrophiesEntry");
    RegisterComponent<LeagueLevelUpMenu>("LeagueLevelUpMenu");
    RegisterComponent<LeagueResultMenu>("LeagueResultMenu");
    // Settings and search each have their own language entry, so a change to one row's class
    // leaves the other's key alone.
    RegisterComponent<GuildSettingsLanguageEntry>("GuildSettingsLanguageEntry");
    RegisterComponent<GuildSearchLanguageEntry>("GuildSearchLanguageEntry");
    RegisterGuildSuggestions();
    // The guild events keep their own list. Calling it here means that whoever calls
    // RegisterGuilds gets the events as well and need not call both.
    RegisterGuildEvents();
}
