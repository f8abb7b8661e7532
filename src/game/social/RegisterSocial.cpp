#include "game/social/RegisterSocial.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/server/records/LootNodes.h"
#include "game/social/chat/RegisterChat.h"
#include "game/social/friends/FriendButtons.h"
#include "game/social/friends/FriendEntry.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/help/HelpExpRewardMenu.h"
#include "game/social/help/HelpExpSlider.h"
#include "game/social/help/HelpManager.h"
#include "game/social/help/HelpService.h"
#include "game/social/help/LootHelpExpReward.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/neighbours/NpcProfiles.h"
#include "game/social/neighbours/VisitNpcManager.h"
#include "game/social/portraits/AvatarPortraitRenderer.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/world/ground/GroundManagers.h"

void RegisterSocial() {
    XmlToTypeMappings::AddMapping<NpcDescription>("npc");
    XmlToTypeMappings::AddMapping<NpcProfilesDescription>("npcProfiles");
    RegisterGroundManager<VisitNpcManager>("VisitNpcManager");
    RegisterComponent<AvatarPortraitRenderer>("AvatarPortraitRenderer");
    RegisterComponent<UserBadge>("UserBadge");
    RegisterChat();

    XmlToTypeMappings::AddMapping<RelationshipItemDescription>("relationship");
    RegisterGroundManager<RelationshipManager>("RelationshipManager");

    RegisterComponent<FriendEntry>("FriendEntry");
    RegisterComponent<FriendVisitMenu>("FriendVisitMenu");
    RegisterComponent<VisitFriendEntry>("VisitFriendEntry");
    RegisterComponent<VisitNpcEntry>("VisitNpcEntry");
    RegisterComponent<OpenFriendsMenuButton>("OpenFriendsMenuButton");
    RegisterComponent<GoHomeButton>("GoHomeButton");

    XmlToTypeMappings::AddMapping<HelpExpItemDescription>("helpExp");
    LootRewardTypeIdMappings::AddRecordMapping<LootHelpExpRewardNode, LootHelpExpReward>();
    RegisterComponent<HelpService>("HelpService");
    RegisterGroundManager<HelpManager>("HelpManager");
    RegisterComponent<HelpExpRewardMenu>("HelpExpRewardMenu");
    RegisterComponent<HelpExpSlider>("HelpExpSlider");
    RegisterComponent<HelpExpSliderTarget>("HelpExpSliderTarget");
}
