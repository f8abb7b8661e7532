/*
 * Puts a question between a click on a friend entry and the change of a bookmark. A button finds
 * the friend node of the entry around it and opens a confirm menu from a template. The menu keeps
 * the node, and its confirm click closes the menu before it adds or removes the relationship under
 * the node's user id. An analytics event follows only when that change succeeded. Adding has one
 * more branch: at the limit, the button opens a plain dialog instead of the question.
 */
#include "game/social/relationships/menus/RelationshipConfirmMenus.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendEntry.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/friends/bookmarks/BookmarkFriendEntry.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Called once the relationship has been changed, so both friend flags are looked up after the
// bookmark was added or removed, not before.
void SendBookmarkEvent(AnalyticsEventName name, const std::string& userId) {
    const FriendManager::Ids guild = FriendManager::Instance().GetGuildPlayerIds();
    ZarvoAnalyticsEvent event(name, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::friendID, userId);
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    event.AddParam(AnalyticsEventParameter::socialNetworkFriend,
                   relationships && relationships->IsSocialNetworkFriend(userId));
    event.AddParam(AnalyticsEventParameter::neighborhoodFriend, std::ranges::find(guild, userId) != guild.end());
    event.Send();
}

// Searches upwards from the button. The result is null when no bookmark entry surrounds it, and
// the click handlers then open no menu.
FriendNode* EntryNodeOf(const Component& button) {
    const auto* entry = button.Object()->GetInParents<BookmarkFriendEntry>();
    return entry ? entry->GetFriendNode() : nullptr;
}

}  // namespace

RelationshipConfirmMenu* RelationshipConfirmMenu::Create(std::string_view templateName, FriendNode* friendNode) {
    auto* menu = UIController::Instance()->CreateMenu<RelationshipConfirmMenu>(templateName);
    menu->Show(friendNode);
    return menu;
}

void RelationshipConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("friendEntryPrefab", friendEntryPrefab);
    fields.Add("friendEntryContainer", friendEntryContainer);
    fields.Add("firstNameLabel", firstNameLabel);
    fields.Add("lastNameLabel", lastNameLabel);
    fields.Operation("OnConfirmClick", &RelationshipConfirmMenu::OnConfirmClick);
}

void RelationshipConfirmMenu::Show(FriendNode* node) {
    // Kept because the confirm click comes long after this call and reads the user id from it.
    friendNode = node;
    MenuUtils::Clear(friendEntryContainer);
    SceneObject* entry = MenuUtils::CreateFromTemplate(friendEntryPrefab, friendEntryContainer);
    // Inactive children are searched too, so a face that the prefab holds switched off still gets
    // its node.
    if (auto* face = entry ? entry->GetInChildren<FriendEntry>(Inactive::Include) : nullptr) {
        face->SetEntry(node);
    }
    if (node) {
        firstNameLabel->SetPlainText(FriendNodeExtensions::GetFirstName(*node));
        lastNameLabel->SetPlainText(FriendNodeExtensions::GetLastName(*node));
    }
}

void RelationshipConfirmMenu::OnConfirmClick() {
    GetMenuBase()->Deactivate();
}

void AddRelationshipConfirmMenu::Create(FriendNode* friendNode) {
    RelationshipConfirmMenu::Create("UI/Relationship/AddRelationshipConfirmMenu", friendNode);
}

void AddRelationshipConfirmMenu::OnConfirmClick() {
    // The menu closes first and in every case, whether or not a relationship is added below.
    RelationshipConfirmMenu::OnConfirmClick();
    RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    // A missing node and a node without an id both become an empty string, so the one check below
    // turns both away.
    const std::string userId = friendNode ? friendNode->userId.value_or("") : "";
    if (relationships && !userId.empty() && relationships->TryAddRelationship(userId, NowUtc())) {
        SendBookmarkEvent(AnalyticsEventName::bookmarkFriend, userId);
    }
}

void RemoveRelationshipConfirmMenu::Create(FriendNode* friendNode) {
    RelationshipConfirmMenu::Create("UI/Relationship/RemoveRelationshipConfirmMenu", friendNode);
}

void RemoveRelationshipConfirmMenu::OnConfirmClick() {
    RelationshipConfirmMenu::OnConfirmClick();
    RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    const std::string userId = friendNode ? friendNode->userId.value_or("") : "";
    // The id is handed on without a check for emptiness; the result of the removal alone decides
    // whether the event is sent.
    if (relationships && relationships->TryRemoveRelationship(userId)) {
        SendBookmarkEvent(AnalyticsEventName::unbookmarkFriend, userId);
    }
}

void MaxRelationshipsDialogMenu::Create() {
    UIController::Instance()->CreateMenu<MaxRelationshipsDialogMenu>("UI/Relationship/MaxRelationshipsDialogMenu");
}

void AddRelationshipFriendEntryButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &AddRelationshipFriendEntryButton::OnClick);
}

void AddRelationshipFriendEntryButton::OnClick() {
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    // Tested before the node is looked up: at the limit the dialog opens even for a button that
    // finds no node.
    if (relationships && relationships->HasMaxRelationships()) {
        MaxRelationshipsDialogMenu::Create();
    } else if (FriendNode* node = EntryNodeOf(*this)) {
        AddRelationshipConfirmMenu::Create(node);
    }
}

void RemoveRelationshipFriendEntryButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &RemoveRelationshipFriendEntryButton::OnClick);
}

void RemoveRelationshipFriendEntryButton::OnClick() {
    if (FriendNode* node = EntryNodeOf(*this)) {
        RemoveRelationshipConfirmMenu::Create(node);
    }
}
