/*
 * Fills one line of a friend list from a friend's record. SetEntry stores the record first and
 * then updates each part, since the relationship and help request steps read the stored record
 * rather than a parameter. Most widgets may be absent from a template, in which case they are
 * skipped. An entry can be filled again for another friend, because groups that do not apply are
 * switched off explicitly.
 */
#include "game/social/friends/FriendEntry.h"

#include <string>

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipManager.h"

void FriendEntry::DeclareFields(Fields& fields) {
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("levelLabel", levelLabel);
    fields.Add("nameLabel", nameLabel);
    fields.Add("relationshipIcon", relationshipIcon);
    fields.Add("relationshipBackground", relationshipBackground);
    fields.Add("helpRequestGroup", helpRequestGroup);
    fields.Add("shipHelpRequestGroup", shipHelpRequestGroup);
    fields.Add("guildLogo", guildLogo);
    fields.Add("guildInfo", guildInfo);
}

void FriendEntry::SetEntry(FriendNode* node) {
    if (!node) {
        return;
    }
    friendNode = node;
    if (levelLabel) {
        levelLabel->SetText(std::to_string(node->level));
    }
    if (playerPortrait) {
        playerPortrait->SetFriendNode(node);
    }
    if (nameLabel) {
        // A neighbour has a first name only, and his full name ends in the blank before the missing last one.
        nameLabel->SetPlainText(Trim(FriendNodeExtensions::GetFullName(*node)));
    }
    ShowRelationship();
    ShowHelpRequests();
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    // A record without a user id is looked up as the empty string.
    const bool inPlayersGuild = guild && guild->IsPlayerInGuild(node->userId.value_or(""));
    for (SceneObject* shown : {guildLogo.Get(), guildInfo.Get()}) {
        if (!shown) {
            continue;
        }
        shown->SetActive(inPlayersGuild);
        // The search includes inactive children, so a guild display that is hidden is filled too.
        // The player's own guild can be passed, since this branch is reached only for its members.
        if (GuildInfo* info = inPlayersGuild ? shown->GetInChildren<GuildInfo>(Inactive::Include) : nullptr) {
            info->SetGuild(*guild);
        }
    }
}

void FriendEntry::ShowRelationship() {
    const bool hasIcon = RelationshipManager::CreateStatusIcon(relationshipIcon, friendNode->userId.value_or(""));
    if (relationshipBackground) {
        // The background follows the icon, so a friend without a status shows no empty frame.
        relationshipBackground->SetActive(hasIcon);
    }
}

void FriendEntry::ShowHelpRequests() {
    if (helpRequestGroup) {
        helpRequestGroup->SetActive(friendNode->helpRequests > 0);
    }
    if (shipHelpRequestGroup) {
        // The ship group gives way to the ordinary one. With 2 help requests and 1 ship request
        // only the ordinary group shows; with 0 and 1 only the ship group does; with 0 and 0
        // neither.
        shipHelpRequestGroup->SetActive(friendNode->shipHelpRequests >= 1 && friendNode->helpRequests == 0);
    }
}
