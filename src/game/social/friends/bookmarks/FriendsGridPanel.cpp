/*
 * Builds the lists of players in the bookmark menu and keeps them in order. Each showing empties
 * the grid and calls Show, from which a subclass creates its entries, at once or when its data
 * arrive. Refresh orders them through their object names: entries are sorted by level, renamed to
 * their slot numbers, and the grid is laid out again. The bookmarked panel keeps two lists and
 * moves an entry from one to the other as bookmarks come and go. Its build counter turns away
 * answers that belong to an earlier showing.
 */
#include "game/social/friends/bookmarks/FriendsGridPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/friends/bookmarks/BookmarkFriendEntry.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

std::string UserIdOf(const BookmarkFriendEntry& entry) {
    const FriendNode* node = entry.GetFriendNode();
    return node ? node->userId.value_or("") : "";
}

/// Takes the entry of that player out of the list, if it holds one.
Ref<BookmarkFriendEntry> TakeEntry(std::vector<Ref<BookmarkFriendEntry>>& entries, const std::string& userId) {
    // Null references are passed over here and stay in the list until SortByLevel drops them.
    const auto found = std::ranges::find_if(
        entries, [&](const Ref<BookmarkFriendEntry>& entry) { return entry && UserIdOf(*entry) == userId; });
    if (found == entries.end()) {
        return nullptr;
    }
    // Copied before the erase, which invalidates the iterator.
    const Ref<BookmarkFriendEntry> taken = *found;
    entries.erase(found);
    return taken;
}

}  // namespace

void FriendsGridPanel::DeclareFields(Fields& fields) {
    fields.Add("loadingAnimation", loadingAnimation);
    fields.Add("nobodyMessage", nobodyMessage);
    fields.Add("titleEntryPrefab", titleEntryPrefab);
    fields.Add("friendEntryPrefab", friendEntryPrefab);
    fields.Add("grid", grid);
}

void FriendsGridPanel::OnStarted() {
    started = true;
    friendEntries.clear();
    // A grid declared by the template is kept; otherwise the first one found below this object
    // serves, even an inactive one.
    if (!grid) {
        grid = Object()->GetInChildren<LayoutGrid>(Inactive::Include);
    }
    ClearGrid();
    Show();
}

void FriendsGridPanel::OnEnabled() {
    // Enabling before the start builds nothing, because OnStarted makes the first list itself.
    // Without this check the first showing could build twice.
    if (!started) {
        return;
    }
    ClearGrid();
    Show();
}

void FriendsGridPanel::OnDisabled() {
    // Subclasses end their subscriptions and requests here, so that a late answer does not build
    // into a panel that is switched off.
    RemoveEventListeners();
}

void FriendsGridPanel::ClearGrid() {
    for (SceneObject* child : grid->Object()->Children()) {
        // Destroyed immediately, because new entries go into the same grid right afterwards and
        // Refresh looks at all of its children.
        DestroyNow(child);
    }
}

std::vector<Ref<BookmarkFriendEntry>> FriendsGridPanel::GetFriendEntries(const Players& records) {
    std::vector<Ref<BookmarkFriendEntry>> entries;
    for (const Ptr<FriendNode>& record : records) {
        if (!record->gameActor) {
            continue;
        }
        SceneObject* object = CreateEntry(friendEntryPrefab);
        auto* entry = object ? object->GetInChildren<BookmarkFriendEntry>(Inactive::Include) : nullptr;
        // Only objects that hold an entry component join the list, since sorting and naming work
        // through it.
        if (entry) {
            entry->SetEntry(record);
            entries.emplace_back(entry);
        }
    }
    return entries;
}

void FriendsGridPanel::CreateFriendEntries(const Players& records) {
    // Replaces the list without destroying the old entries' objects, so the grid must have been
    // cleared before.
    friendEntries = GetFriendEntries(records);
}

SceneObject* FriendsGridPanel::CreateTitleEntry(const std::string& title, int slot) {
    SceneObject* entry = CreateEntry(titleEntryPrefab, slot);
    if (auto* label = entry ? entry->GetInChildren<Label>(Inactive::Include) : nullptr) {
        label->SetText(title);
    }
    return entry;
}

SceneObject* FriendsGridPanel::CreateEntry(const Template& prefab) {
    // The object keeps the name it was created with; players' entries get theirs from NameFrom
    // during Refresh.
    return MenuUtils::CreateFromTemplate(prefab, grid->Object());
}

SceneObject* FriendsGridPanel::CreateEntry(const Template& prefab, int slot) {
    SceneObject* entry = CreateEntry(prefab);
    if (entry) {
        entry->SetName(GetName(slot));
    }
    return entry;
}

std::string FriendsGridPanel::GetName(int slot) {
    char name[8];
    // The zeros make order by name equal order by number: 2 becomes "0002" and 100 becomes "0100",
    // while a bare "100" would come before "2". This holds for slots from 0 to 9999.
    std::snprintf(name, sizeof(name), "%04d", slot);
    return name;
}

void FriendsGridPanel::Refresh() {
    // The names must be final before the grid is repositioned, since its order follows them.
    SortGridEntries();
    grid->SetEnabled(true);
    grid->Reposition();
    const std::vector<SceneObject*> shown = grid->Object()->Children();
    // Only active children count, so a hidden title does not keep the message away. For an empty
    // grid none_of is true, and the message shows as well.
    MenuUtils::SetActive(nobodyMessage, std::ranges::none_of(shown, &SceneObject::IsActiveSelf));
}

void FriendsGridPanel::SortByLevel(std::vector<Ref<BookmarkFriendEntry>>& entries) {
    // Null entries have to go first, because the sort reads the level through each one. The sort
    // is stable: levels 5, 9, 5 become 9, 5, 5 with the two fives in their former order.
    std::erase_if(entries, [](const Ref<BookmarkFriendEntry>& entry) { return !entry; });
    std::ranges::stable_sort(entries, std::greater<>(),
                             [](const Ref<BookmarkFriendEntry>& entry) { return entry->GetFriendNode()->level; });
}

void FriendsGridPanel::NameFrom(std::vector<Ref<BookmarkFriendEntry>>& entries, int firstSlot) {
    int slot = firstSlot;
    for (const Ref<BookmarkFriendEntry>& entry : entries) {
        // Dereferences every entry, so the list must have been through SortByLevel, which also
        // fixes the order the slots follow.
        entry->Object()->SetName(GetName(slot++));
    }
}

void FriendsGridPanel::SortGridEntries() {
    SortByLevel(friendEntries);
    // Slot 0 is left for the title.
    NameFrom(friendEntries, 1);
}

void BookmarkedFriendsGridPanel::DeclareFields(Fields& fields) {
    FriendsGridPanel::DeclareFields(fields);
    fields.Add("defaultFriendEntryPrefab", defaultFriendEntryPrefab);
}

void BookmarkedFriendsGridPanel::Show() {
    if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        relationships->RelationshipAddedEvent.Subscribe(this, &BookmarkedFriendsGridPanel::OnRelationshipAdded);
        relationships->RelationshipRemovedEvent.Subscribe(this, &BookmarkedFriendsGridPanel::OnRelationshipRemoved);
    }
    // Friends that are ready lead straight to the build; otherwise the loading animation runs
    // until the event calls the same method.
    if (FriendManager::Instance().IsFriendsReady()) {
        OnFriendsReady();
        return;
    }
    MenuUtils::SetActive(loadingAnimation, true);
    FriendManager::Instance().FriendsReadyEvent.Subscribe(this, &BookmarkedFriendsGridPanel::OnFriendsReady);
}

void BookmarkedFriendsGridPanel::OnFriendsReady() {
    // Ends the wait started in Show, so a later event does not build this showing again. It does
    // nothing when Show called directly.
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
    // The callback remembers this number. If build was 3, both are now 4 and the answer passes the
    // test; Build then raises the counter to 5, so a second answer no longer matches.
    // RemoveEventListeners raises it too, which turns away an answer that arrives after the panel
    // is disabled.
    const int thisBuild = ++build;
    ServerRequest* request = nullptr;
    const bool asked = FriendManager::Instance().TryGetFriendsInfo(Bind(this,
                                                                        [this, thisBuild](const Players&) {
                                                                            if (thisBuild == build) {
                                                                                Build();
                                                                            }
                                                                        }),
                                                                   request);
    getFriendsInfoRequest = request;
    // No request was made, so no answer is waited for and the list is built from what is already
    // known.
    if (!asked) {
        Build();
    }
}

void BookmarkedFriendsGridPanel::Build() {
    // Each build is made once: a callback that came at once has done it already.
    ++build;
    getFriendsInfoRequest = nullptr;
    MenuUtils::SetActive(loadingAnimation, false);
    ClearGrid();
    CreateTitleEntry(Utils::LocalizationUtils::Get("BookmarkFriendsMenuBookmarkedFriends"), 0);
    CreateEntry(defaultFriendEntryPrefab, BOOKMARKED_FRIENDS_SLOT_INDEX);
    const Players bookmarked = RelationshipManager::GetNonNpcRelationshipFriendNodes();
    CreateFriendEntries(bookmarked);
    Players others = FriendManager::Instance().GetFriendAndRandomPlayerNodes();
    // Players are matched by node pointer, not by id, which relies on both sources handing out the
    // same node for the same player.
    std::erase_if(others, [&](const Ptr<FriendNode>& other) {
        return std::ranges::find(bookmarked, other.Get(), &Ptr<FriendNode>::Get) != bookmarked.end();
    });
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // The player himself is left out of the others; without a local player nobody is removed.
    std::erase_if(others, [&](const Ptr<FriendNode>& other) { return player && other->userId == player->userId; });
    // Made even when there are no others, because an entry may move there later. Refresh hides or
    // shows it to match.
    othersTitleEntry =
        CreateTitleEntry(Utils::LocalizationUtils::Get("BookmarkFriendsMenuOthers"), OTHER_FRIENDS_SLOT_INDEX);
    otherFriendEntries = others.empty() ? std::vector<Ref<BookmarkFriendEntry>>() : GetFriendEntries(others);
    Refresh();
}

void BookmarkedFriendsGridPanel::Refresh() {
    // Null entries go before the test for emptiness, or the title could stand over nothing. The
    // title must be settled before the base Refresh lays out the grid and looks for active
    // children.
    std::erase_if(otherFriendEntries, [](const Ref<BookmarkFriendEntry>& entry) { return !entry; });
    MenuUtils::SetActive(othersTitleEntry, !otherFriendEntries.empty());
    FriendsGridPanel::Refresh();
}

void BookmarkedFriendsGridPanel::SortGridEntries() {
    SortByLevel(friendEntries);
    SortByLevel(otherFriendEntries);
    // The names run: title 0000, default neighbour 0001, bookmarked players from 0002, second
    // title 0100, others from 0101. That leaves slots 2 to 99, room for 98 bookmarked players,
    // before the second title.
    NameFrom(friendEntries, BOOKMARKED_FRIENDS_SLOT_INDEX + 1);
    NameFrom(otherFriendEntries, OTHER_FRIENDS_SLOT_INDEX + 1);
}

void BookmarkedFriendsGridPanel::OnRelationshipAdded(const std::string& userId) {
    // The existing entry changes lists and is not created anew; Refresh gives it a name in its new
    // range. A player without an entry among the others changes nothing here.
    if (const Ref<BookmarkFriendEntry> moved = TakeEntry(otherFriendEntries, userId)) {
        friendEntries.push_back(moved);
        Refresh();
    }
}

void BookmarkedFriendsGridPanel::OnRelationshipRemoved(const std::string& userId) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // The player's own entry is destroyed instead of moved, in keeping with Build, which leaves
    // him out of the others.
    if (player && userId == player->userId) {
        if (const Ref<BookmarkFriendEntry> own = TakeEntry(friendEntries, userId)) {
            Destroy(own->Object());
        }
    } else if (const Ref<BookmarkFriendEntry> moved = TakeEntry(friendEntries, userId)) {
        otherFriendEntries.push_back(moved);
    }
    Refresh();
}

void BookmarkedFriendsGridPanel::RemoveEventListeners() {
    if (const Ptr<ServerRequest> request = std::exchange(getFriendsInfoRequest, nullptr)) {
        request->Cancel();
    }
    // Makes the number held by a pending callback out of date, so its answer is ignored even if it
    // still arrives.
    ++build;
    if (MainController::Instance()) {
        if (RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
            relationships->RelationshipAddedEvent.UnsubscribeAll(this);
            relationships->RelationshipRemovedEvent.UnsubscribeAll(this);
        }
    }
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
}
