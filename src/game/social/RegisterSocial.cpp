/*
 * Ties the social types to the names and records by which they are looked up. It runs straight
 * through without conditions and keeps nothing itself: each call adds to a registry that lives
 * elsewhere, so it has to run before anything looks these names up. Descriptions go into XML
 * tables, split by what they describe, while managers and components are registered under their
 * class names. Chat, gifts, invites and news have registration functions of their own, which are
 * called from here.
 */
#include "game/social/RegisterSocial.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/server/records/LootNodes.h"
#include "game/social/chat/RegisterChat.h"
#include "game/social/friends/FriendButtons.h"
#include "game/social/friends/FriendEntry.h"
#include "game/social/friends/FriendScriptKinds.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/friends/bookmarks/BookmarkFriendEntry.h"
#include "game/social/friends/bookmarks/BookmarkFriendsMenu.h"
#include "game/social/friends/bookmarks/FriendsGridPanel.h"
#include "game/social/friends/bookmarks/PlatformFriendsGridPanels.h"
#include "game/social/friends/bookmarks/SearchPlayerPanel.h"
#include "game/social/gifts/RegisterGifts.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/help/HelpExpRewardMenu.h"
#include "game/social/help/HelpExpSlider.h"
#include "game/social/help/HelpManager.h"
#include "game/social/help/HelpService.h"
#include "game/social/help/LootHelpExpReward.h"
#include "game/social/invites/RegisterInvites.h"
#include "game/social/mailbox/MailboxBuilding.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/neighbours/NpcProfiles.h"
#include "game/social/neighbours/VisitNpcManager.h"
#include "game/social/news/RegisterNews.h"
#include "game/social/portraits/AvatarPortraitRenderer.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/LevelUpRelationshipTask.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/social/relationships/RelationshipRequirements.h"
#include "game/social/relationships/SocialAchievements.h"
#include "game/social/relationships/menus/RelationshipConfirmMenus.h"
#include "game/social/relationships/menus/RelationshipLevelUpMenu.h"
#include "game/social/relationships/menus/RelationshipSliderTarget.h"
#include "game/social/workstation/InviteFriendSuggestion.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialCollectiblePanel.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/world/ground/GroundManagers.h"

void RegisterSocial() {
    // The type and the text are paired only here, and the compiler doesn't check that they belong
    // together: two swapped names would still build. The text is a literal, so renaming a class
    // doesn't change the name that data must use.
    XmlToTypeMappings::AddMapping<NpcDescription>("npc");
    XmlToTypeMappings::AddMapping<NpcProfilesDescription>("npcProfiles");
    // Managers go through a call of their own, not RegisterComponent, even though both take a type
    // and a name in the same way.
    RegisterGroundManager<VisitNpcManager>("VisitNpcManager");
    RegisterComponent<AvatarPortraitRenderer>("AvatarPortraitRenderer");
    RegisterComponent<UserBadge>("UserBadge");
    // These four functions belong to this one's work. A new type in one of those areas can be
    // added there without a change here.
    RegisterChat();
    RegisterGifts();
    RegisterInvites();
    RegisterNews();

    // The name can't be worked out from the type by one rule. Here both "Item" and "Description"
    // are left off, while BefriendAchievementDescription below keeps "Achievement" and becomes
    // "befriendAchievement".
    XmlToTypeMappings::AddMapping<RelationshipItemDescription>("relationship");
    RegisterFriendScriptKinds();
    // Requirements go into the general table, unlike the quest task, the achievements and the
    // suggestion that follow, which have tables of their own. A type put into the wrong table
    // would still build.
    XmlToTypeMappings::AddMapping<Requirements::RelationshipLevelRequirement>("relationshipLevelRequirement");
    QuestTaskXmlToTypeMappings::AddMapping<LevelUpRelationshipTaskDescription>("levelUpRelationship");
    AchievementXmlToTypeMappings::AddMapping<BefriendAchievementDescription>("befriendAchievement");
    // Stands among the achievements but goes into the suggestion table; the order of the lines
    // doesn't group them by table.
    SuggestionXmlToTypeMappings::AddMapping<InviteFriendSuggestionDescription>("inviteFriendSuggestion");
    AchievementXmlToTypeMappings::AddMapping<BookmarkPlayerAchievementDescription>("bookmarkPlayerAchievement");
    AchievementXmlToTypeMappings::AddMapping<ClaimSocialProductAchievementDescription>("claimSocialProductAchievement");
    AchievementXmlToTypeMappings::AddMapping<ClaimHelpRewardAchievementDescription>("claimHelpRewardAchievement");
    // A separate type from RelationshipLevelRequirement above, under a name that differs only by
    // its "player" prefix. The two are easily confused when either is edited.
    XmlToTypeMappings::AddMapping<Requirements::PlayerRelationshipLevelRequirement>(
        "playerRelationshipLevelRequirement");
    RegisterGroundManager<RelationshipManager>("RelationshipManager");

    // From here on, each component's name is exactly its class name. When a class is renamed,
    // decide on the text separately: changing it as well breaks any data that still use the old
    // name.
    RegisterComponent<FriendEntry>("FriendEntry");
    RegisterComponent<FriendVisitMenu>("FriendVisitMenu");
    RegisterComponent<VisitFriendEntry>("VisitFriendEntry");
    RegisterComponent<VisitNpcEntry>("VisitNpcEntry");
    RegisterComponent<OpenFriendsMenuButton>("OpenFriendsMenuButton");
    RegisterComponent<GoHomeButton>("GoHomeButton");
    RegisterComponent<BookmarkFriendsMenu>("BookmarkFriendsMenu");
    RegisterComponent<OpenBookmarkFriendMenuButton>("OpenBookmarkFriendMenuButton");
    RegisterComponent<BookmarkFriendEntry>("BookmarkFriendEntry");
    RegisterComponent<BookmarkDefaultFriendEntry>("BookmarkDefaultFriendEntry");
    RegisterComponent<BookmarkedFriendsGridPanel>("BookmarkedFriendsGridPanel");
    RegisterComponent<SearchPlayerPanel>("SearchPlayerPanel");
    // Each of the three sources of friends has two components, a GridPanel and a Panel, registered
    // apart. A new source built the same way needs a line in both groups.
    RegisterComponent<SocialPlatformFriendsGridPanel>("SocialPlatformFriendsGridPanel");
    RegisterComponent<FacebookFriendsGridPanel>("FacebookFriendsGridPanel");
    RegisterComponent<NeighbourhoodFriendsGridPanel>("NeighbourhoodFriendsGridPanel");
    RegisterComponent<LoadNextFriendsButton>("LoadNextFriendsButton");
    RegisterComponent<SocialPlatformFriendsPanel>("SocialPlatformFriendsPanel");
    RegisterComponent<FacebookFriendsPanel>("FacebookFriendsPanel");
    RegisterComponent<NeighbourhoodFriendsPanel>("NeighbourhoodFriendsPanel");
    RegisterComponent<SearchPlayerErrorMenu>("SearchPlayerErrorMenu");
    // Adding and removing a relationship each have a confirm menu here and an entry button below,
    // under names of their own, so one side can be changed without touching the other.
    RegisterComponent<AddRelationshipConfirmMenu>("AddRelationshipConfirmMenu");
    RegisterComponent<RemoveRelationshipConfirmMenu>("RemoveRelationshipConfirmMenu");
    RegisterComponent<MaxRelationshipsDialogMenu>("MaxRelationshipsDialogMenu");
    RegisterComponent<AddRelationshipFriendEntryButton>("AddRelationshipFriendEntryButton");
    RegisterComponent<RemoveRelationshipFriendEntryButton>("RemoveRelationshipFriendEntryButton");

    XmlToTypeMappings::AddMapping<HelpExpItemDescription>("helpExp");
    // The one mapping here without a text: the record type LootHelpExpRewardNode itself leads to
    // LootHelpExpReward. Renaming either class therefore leaves no literal to keep in step.
    LootRewardTypeIdMappings::AddRecordMapping<LootHelpExpRewardNode, LootHelpExpReward>();
    RegisterComponent<HelpService>("HelpService");
    RegisterGroundManager<HelpManager>("HelpManager");
    RegisterComponent<HelpExpRewardMenu>("HelpExpRewardMenu");
    RegisterComponent<HelpExpSlider>("HelpExpSlider");
    // The help and relationship slider targets are two types with two names, so neither
    // registration covers the other.
    RegisterComponent<HelpExpSliderTarget>("HelpExpSliderTarget");
    RegisterComponent<RelationshipSliderTarget>("RelationshipSliderTarget");
    RegisterComponent<RelationshipLevelUpMenu>("RelationshipLevelUpMenu");

    // The workstation and its product are mapped under separate names in the general table, the
    // same one that holds "npc" and "helpExp", so a new name there must not repeat one of those.
    XmlToTypeMappings::AddMapping<SocialWorkstationItemDescription>("socialWorkstation");
    XmlToTypeMappings::AddMapping<SocialProductDescription>("socialProduct");
    RegisterGroundManager<SocialCollectibleManager>("SocialCollectibleManager");
    RegisterComponent<SocialCollectibleHelpExpMenu>("SocialCollectibleHelpExpMenu");
    RegisterComponent<SocialProductCompletedPanel>("SocialProductCompletedPanel");
    RegisterComponent<SocialCollectiblePanel>("SocialCollectiblePanel");
    // A helper entry has one component for each of its three forms: available, selected and
    // queued. Registering one doesn't make the others known.
    RegisterComponent<SocialProductAvailableHelperEntry>("SocialProductAvailableHelperEntry");
    RegisterComponent<SocialProductSelectedHelperEntry>("SocialProductSelectedHelperEntry");
    RegisterComponent<SocialProductQueuedHelperEntry>("SocialProductQueuedHelperEntry");
    // The base entry is registered under its own name beside the active, empty and expand entries,
    // so it can be looked up like them.
    RegisterComponent<SocialWorkstationBaseQueueEntry>("SocialWorkstationBaseQueueEntry");
    RegisterComponent<SocialWorkstationActiveQueueEntry>("SocialWorkstationActiveQueueEntry");
    RegisterComponent<SocialWorkstationEmptyQueueEntry>("SocialWorkstationEmptyQueueEntry");
    RegisterComponent<SocialWorkstationExpandQueueEntry>("SocialWorkstationExpandQueueEntry");
    RegisterComponent<SocialWorkstationSkipQueueButton>("SocialWorkstationSkipQueueButton");
    // The mailbox has two components, one for each of the names ending in Local and Visit, but a
    // single description.
    RegisterComponent<MailboxBuildingLocal>("MailboxBuildingLocal");
    RegisterComponent<MailboxBuildingVisit>("MailboxBuildingVisit");
    // Goes into the table for item components, not the general one used for "socialWorkstation",
    // although both describe something to do with items.
    ItemComponentXmlToTypeMappings::AddMapping<MailboxBuildingDescription>("mailboxBuilding");
}
