/*
 * Fills the rows of the bookmark lists from friend nodes. A player's row listens to the
 * relationship item's added and removed events while it is enabled, and redraws through Refresh
 * when an event carries its own user id. Refresh reads the bookmark and hidden state anew on each
 * call, so the row keeps no copy that could go stale. The default neighbour's row fills itself on
 * each enabling and listens to nothing.
 */
#include "game/social/friends/bookmarks/BookmarkFriendEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/characters/NpcManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendEntry.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// The empty string stands both for no node and for a node without an id.
std::string UserIdOf(const FriendNode* node) {
    return node ? node->userId.value_or("") : "";
}

}  // namespace

void BookmarkFriendEntry::DeclareFields(Fields& fields) {
    fields.Add("firstNameLabel", firstNameLabel);
    fields.Add("lastNameLabel", lastNameLabel);
    fields.Add("addButton", addButton);
    fields.Add("removeButton", removeButton);
    fields.Add("hideButton", hideButton);
    fields.Add("unhideButton", unhideButton);
    fields.Operation("OnHideButtonClick", &BookmarkFriendEntry::OnHideButtonClick);
    fields.Operation("OnUnhideButtonClick", &BookmarkFriendEntry::OnUnhideButtonClick);
}

void BookmarkFriendEntry::OnEnabled() {
    // Without a relationship item the row can still be drawn, but does not follow changes until it
    // is enabled again.
    if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        relationships->RelationshipAddedEvent.Subscribe(this, &BookmarkFriendEntry::OnRelationshipChanged);
        relationships->RelationshipRemovedEvent.Subscribe(this, &BookmarkFriendEntry::OnRelationshipChanged);
    }
}

void BookmarkFriendEntry::OnDisabled() {
    // Once the main controller is gone, the relationship manager is no longer asked for its item.
    if (MainController::Instance()) {
        if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
            relationships->RelationshipAddedEvent.UnsubscribeAll(this);
            relationships->RelationshipRemovedEvent.UnsubscribeAll(this);
        }
    }
}

void BookmarkFriendEntry::OnRelationshipChanged(const std::string& userId) {
    // A change reaches every subscribed row, and those of other players drop it here.
    if (userId == UserIdOf(friendNode)) {
        Refresh();
    }
}

void BookmarkFriendEntry::SetEntry(FriendNode* node) {
    friendNode = node;
    Refresh();
}

void BookmarkFriendEntry::Refresh() {
    // Setting a null node therefore leaves the former content on the row.
    if (!friendNode) {
        return;
    }
    const std::string userId = UserIdOf(friendNode);
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    // Without a relationship item the player counts as neither bookmarked nor hidden, so the add
    // and hide buttons are the ones that show.
    const bool isBookmarked = relationships && relationships->TryGetRelationship(userId);
    MenuUtils::SetActive(removeButton, isBookmarked);
    MenuUtils::SetActive(addButton, !isBookmarked);
    // The search includes inactive children, so a face that is switched off gets filled as well.
    if (auto* face = Object()->GetInChildren<FriendEntry>(Inactive::Include)) {
        face->SetEntry(friendNode);
    }
    firstNameLabel->SetPlainText(FriendNodeExtensions::GetFirstName(*friendNode));
    const std::string lastName = FriendNodeExtensions::GetLastName(*friendNode);
    lastNameLabel->SetPlainText(lastName);
    // A neighbour may go by his first name alone.
    lastNameLabel->Object()->SetActive(!lastName.empty());
    // The pair is optional: a row that lacks either button leaves the other as it is.
    if (hideButton && unhideButton) {
        const bool isHidden = relationships && relationships->IsHidden(userId);
        unhideButton->SetActive(isHidden);
        hideButton->SetActive(!isHidden);
    }
}

void BookmarkFriendEntry::OnHideButtonClick() {
    if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        // The flag means hidden, not visible: true here, false in OnUnhideButtonClick.
        relationships->SetFriendVisibility(UserIdOf(friendNode), true);
    }
    // Redrawn directly, because the row subscribes only to bookmarks being added and removed, not
    // to a change of visibility.
    Refresh();
}

void BookmarkFriendEntry::OnUnhideButtonClick() {
    if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        relationships->SetFriendVisibility(UserIdOf(friendNode), false);
    }
    Refresh();
}

void BookmarkDefaultFriendEntry::DeclareFields(Fields& fields) {
    fields.Add("firstNameLabel", firstNameLabel);
    fields.Add("lastNameLabel", lastNameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("relationshipIcon", relationshipIcon);
}

void BookmarkDefaultFriendEntry::OnEnabled() {
    NpcManager* npcs = NpcManager::Instance();
    const FriendNode* node = npcs ? npcs->DefaultNpcFriendNode() : nullptr;
    // Without a default neighbour the row keeps the content it has.
    if (!node) {
        return;
    }
    firstNameLabel->SetPlainText(FriendNodeExtensions::GetFirstName(*node));
    const std::string lastName = FriendNodeExtensions::GetLastName(*node);
    lastNameLabel->SetPlainText(lastName);
    // A neighbour may go by his first name alone.
    lastNameLabel->Object()->SetActive(!lastName.empty());
    levelLabel->SetText(std::to_string(node->level));
    RelationshipManager::CreateStatusIcon(relationshipIcon, UserIdOf(node));
}
