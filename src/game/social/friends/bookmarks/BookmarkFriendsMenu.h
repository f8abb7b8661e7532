#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"

class Label;
class MenuBase;
class RelationshipItemDescription;

/// Where the player chooses whom to bookmark and whom to hide from the friend bar, with the count of his bookmarks
/// against the limit.
class BookmarkFriendsMenu : public MenuElement {
public:
    /// Going back returns to the menu it was opened from.
    static BookmarkFriendsMenu* Create(MenuBase* prevMenu);

    void RefreshBookMarkLabel(const std::string& userId = {});

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Label> bookmarkedAmountLabel;
    int npcEntries = 0;
    Ptr<RelationshipItemDescription> relationshipItemDescription;
};

/// Opens the bookmark menu from the menu it lies in, which waits behind it.
class OpenBookmarkFriendMenuButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
