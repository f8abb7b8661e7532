#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class BookmarkFriendEntry;
class FriendNode;
class LayoutGrid;
class ServerErrorNode;
class ServerRequest;

/// A list of players, each on a bookmark entry. Entries are named by their slot, so that the grid's order by name is
/// theirs. It builds its content each time it is shown.
class FriendsGridPanel : public MenuElement {
public:
    using Ids = std::vector<std::string>;
    using Players = std::vector<Ptr<FriendNode>>;

    virtual void Show() = 0;
    virtual void RemoveEventListeners() {}
    virtual void Refresh();
    /// By level, the highest first.
    virtual void SortGridEntries();

    void ClearGrid();
    /// One for each player who has an avatar.
    void CreateFriendEntries(const Players& records);
    std::vector<Ref<BookmarkFriendEntry>> GetFriendEntries(const Players& records);
    SceneObject* CreateTitleEntry(const std::string& title, int slot);
    SceneObject* CreateEntry(const Template& prefab);
    SceneObject* CreateEntry(const Template& prefab, int slot);
    static std::string GetName(int slot);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    static void SortByLevel(std::vector<Ref<BookmarkFriendEntry>>& entries);
    static void NameFrom(std::vector<Ref<BookmarkFriendEntry>>& entries, int firstSlot);

    Ref<SceneObject> loadingAnimation;
    /// Says why the list shows nobody, while it does; none for a list that always holds someone.
    Ref<SceneObject> nobodyMessage;
    Template titleEntryPrefab;
    Template friendEntryPrefab;
    Ref<LayoutGrid> grid;
    bool started = false;
    std::vector<Ref<BookmarkFriendEntry>> friendEntries;
};

/// The bookmarked players after the default neighbour, then every other player the game knows of.
class BookmarkedFriendsGridPanel : public FriendsGridPanel {
public:
    static constexpr int BOOKMARKED_FRIENDS_SLOT_INDEX = 1;
    static constexpr int OTHER_FRIENDS_SLOT_INDEX = 100;

    void Show() override;
    void RemoveEventListeners() override;
    void Refresh() override;
    void SortGridEntries() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnFriendsReady();
    void Build();
    void OnRelationshipAdded(const std::string& userId);
    void OnRelationshipRemoved(const std::string& userId);

    Template defaultFriendEntryPrefab;
    Ref<SceneObject> othersTitleEntry;
    Ptr<ServerRequest> getFriendsInfoRequest;
    std::vector<Ref<BookmarkFriendEntry>> otherFriendEntries;
    int build = 0;
};
