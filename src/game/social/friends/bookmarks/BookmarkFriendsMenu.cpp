/*
 * Creates the bookmark menu and keeps its count label current. Create picks the starting tab and
 * activates the menu over the one it came from. Enabling subscribes to the relationship events and
 * notes how many relationships belong to neighbours, a number that each later count subtracts.
 * Disabling destroys the menu, so every opening through Create makes a new one.
 */
#include "game/social/friends/bookmarks/BookmarkFriendsMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kBookmarksTab = "Bookmarks";

}  // namespace

BookmarkFriendsMenu* BookmarkFriendsMenu::Create(MenuBase* prevMenu) {
    auto* menu = UIController::Instance()->CreateMenu<BookmarkFriendsMenu>("UI/Menu/BookmarkFriendsMenu");
    if (auto* tabs = menu->Object()->Get<TabbedPanelMenu>()) {
        tabs->SetSelectedTab(tabs->FindTab(kBookmarksTab));
    }
    menu->GetMenuBase()->Activate(prevMenu, /*hidePrevMenu=*/true);
    return menu;
}

void BookmarkFriendsMenu::DeclareFields(Fields& fields) {
    fields.Add("bookmarkedAmountLabel", bookmarkedAmountLabel);
}

void BookmarkFriendsMenu::OnEnabled() {
    RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    if (!relationships) {
        return;
    }
    relationships->RelationshipAddedEvent.Subscribe(this, &BookmarkFriendsMenu::RefreshBookMarkLabel);
    relationships->RelationshipRemovedEvent.Subscribe(this, &BookmarkFriendsMenu::RefreshBookMarkLabel);
    // Neighbours have relationships too, but do not count as bookmarks. With 12 relationships, 9
    // of them with players, this gives 3, and the label shows 12 - 3 = 9. The number is taken once
    // per enabling, so it relies on the neighbours' share staying the same while the menu is open.
    npcEntries =
        static_cast<int>(relationships->GetRelationships().size()) - relationships->GetNonNpcRelationshipAmount();
    relationshipItemDescription = relationships->GetRelationshipItemDescription();
    // Uses both values set just above, so it has to come last.
    RefreshBookMarkLabel();
}

void BookmarkFriendsMenu::OnDisabled() {
    if (MainController::Instance()) {
        if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
            relationships->RelationshipAddedEvent.UnsubscribeAll(this);
            relationships->RelationshipRemovedEvent.UnsubscribeAll(this);
        }
    }
    // Stands outside the main controller's check, so the menu is destroyed even when there was
    // nothing to unsubscribe from.
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

// The id is there to fit the events' signature; the amount is counted afresh each time.
void BookmarkFriendsMenu::RefreshBookMarkLabel(const std::string& /*userId*/) {
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    const int amount = relationships ? static_cast<int>(relationships->GetRelationships().size()) - npcEntries : 0;
    // Both replacements have to be in place before Get builds the text that uses them.
    Utils::LocalizationUtils::SetTempReplacementText("amount", amount);
    Utils::LocalizationUtils::SetTempReplacementText(
        "total", relationshipItemDescription ? relationshipItemDescription->relationshipLimit : 0);
    bookmarkedAmountLabel->SetText(Utils::LocalizationUtils::Get("BookmarkedAmountLabel"));
}

void OpenBookmarkFriendMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &OpenBookmarkFriendMenuButton::OnClick);
}

void OpenBookmarkFriendMenuButton::OnClick() {
    MenuBase* menu = GetMenuBase();
    // A button outside any menu still opens the bookmark menu, with no menu to go back to.
    if (menu) {
        menu->Deactivate();
    }
    BookmarkFriendsMenu::Create(menu);
}
