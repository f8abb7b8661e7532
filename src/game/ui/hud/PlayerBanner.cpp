/*
 * Fills the banner for the player being viewed and keeps its two bookmark buttons in step with the
 * relationships. OnStarted writes the names, level and portrait once, then sets the buttons;
 * between OnEnabled and OnDisabled the added and removed events set the buttons again. The viewed
 * player isn't stored but asked of MainController at each use, so a click acts on whoever is
 * viewed at that moment. The click handlers only open dialogs: the buttons change when the
 * relationship item raises its event, not on the click itself.
 */
#include "game/ui/hud/PlayerBanner.h"

#include <string>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/menus/GuildInbox.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/social/relationships/menus/RelationshipConfirmMenus.h"
#include "game/ui/menus/MenuUtils.h"

void PlayerBanner::DeclareFields(Fields& fields) {
    fields.Add("defaultNpcPortrait", defaultNpcPortrait);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("playerLevelLabel", playerLevelLabel);
    fields.Add("playerFirstNameLabel", playerFirstNameLabel);
    fields.Add("playerLastNameLabel", playerLastNameLabel);
    fields.Add("guildInviteButton", guildInviteButton);
    fields.Add("activeButton", activeButton);
    fields.Add("inactiveButton", inactiveButton);
    fields.Add("relationshipIconContainer", relationshipIconContainer);
    fields.Operation("OnAddClicked", &PlayerBanner::OnAddClicked);
    fields.Operation("OnRemoveClicked", &PlayerBanner::OnRemoveClicked);
}

void PlayerBanner::OnStarted() {
    ShowViewedPlayer();
    RefreshRelationshipButtons();
}

// Both events lead to the same refresh, which reads the state afresh and so needs no word of what
// was added or removed. Without a relationship item nothing is subscribed.
void PlayerBanner::OnEnabled() {
    if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        relationships->RelationshipAddedEvent.Subscribe(this, &PlayerBanner::RefreshRelationshipButtons);
        relationships->RelationshipRemovedEvent.Subscribe(this, &PlayerBanner::RefreshRelationshipButtons);
    }
}

namespace {

/// The cached record of the player shown, as the friend lists hold it; else one made from his world.
Ptr<FriendNode> ViewedFriendNode() {
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!viewed) {
        return nullptr;
    }
    const UserManager* users = UserManager::Instance();
    // No manager and no cached record both give an empty pointer here, and both fall through to
    // the node that the viewed player makes.
    if (const Ptr<FriendNode> cached = users ? users->GetPlayerInfoCache()->GetPlayer(viewed->userId) : nullptr) {
        return cached;
    }
    return viewed->GetFriendNode();
}

}  // namespace

// Mirrors OnEnabled, so that neither event keeps a handler on a disabled banner. The relationship
// manager is asked only while MainController still exists.
void PlayerBanner::OnDisabled() {
    if (!MainController::Instance()) {
        return;
    }
    if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        relationships->RelationshipAddedEvent.UnsubscribeAll(this);
        relationships->RelationshipRemovedEvent.UnsubscribeAll(this);
    }
}

void PlayerBanner::RefreshRelationshipButtons() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    // Null when no player is viewed, when there is no relationship item or when the viewed player
    // isn't bookmarked; all three count as not bookmarked below.
    const Relationship* relationship =
        viewed && relationships ? relationships->TryGetRelationship(viewed->userId) : nullptr;
    MenuUtils::SetActive(activeButton, !relationship);
    MenuUtils::SetActive(inactiveButton, relationship != nullptr);
    if (relationship && relationship->description && relationshipIconContainer) {
        MenuUtils::SetUILayer(relationship->description->CreateIcon(relationshipIconContainer));
    }
    // Neither a neighbour nor the player himself is bookmarked from here.
    if (!viewed || viewed->IsNpc() || viewed->IsLocal()) {
        // Has to come after the choice above, since it overrides it: for these players both
        // buttons end up hidden, whatever the lookup gave.
        MenuUtils::SetActive(activeButton, false);
        MenuUtils::SetActive(inactiveButton, false);
    }
}

void PlayerBanner::OnAddClicked() {
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    const Ptr<FriendNode> node = ViewedFriendNode();
    if (!node || !relationships) {
        return;
    }
    // The limit is checked before the confirm menu opens, so a full list leads to the dialog and
    // no confirmation is asked for.
    if (relationships->HasMaxRelationships()) {
        MaxRelationshipsDialogMenu::Create();
        return;
    }
    AddRelationshipConfirmMenu::Create(node);
}

void PlayerBanner::OnRemoveClicked() {
    if (const Ptr<FriendNode> node = ViewedFriendNode()) {
        RemoveRelationshipConfirmMenu::Create(node);
    }
}

// Without a viewed player the labels and portraits stay as they were.
void PlayerBanner::ShowViewedPlayer() {
    LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (!player) {
        return;
    }
    playerLevelLabel->SetText(std::to_string(player->LevelNumber()));
    playerFirstNameLabel->SetText(player->GetFirstName().value_or(""));
    const std::string lastName = player->GetLastName().value_or("");
    playerLastNameLabel->SetText(lastName);
    // A neighbour may go by his first name alone, and the banner then shows no empty line under it.
    playerLastNameLabel->Object()->SetActive(!lastName.empty());

    const bool isNpc = player->IsNpc();
    // Exactly one of the two portraits is active: the fixed object for a character, the badge for
    // a real player. Only the badge needs a friend node, so it's given one only in that case.
    playerPortrait->Object()->SetActive(!isNpc);
    defaultNpcPortrait->SetActive(isNpc);
    if (!isNpc) {
        playerPortrait->SetFriendNode(player->GetFriendNode());
    }
    if (guildInviteButton) {
        // In one's own world the invite button is given no node, as there is nobody else to
        // invite.
        guildInviteButton->SetFriendNode(player->IsLocal() ? nullptr : player->GetFriendNode().Get());
    }
}
