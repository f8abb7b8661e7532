/*
 * Builds the friend bar in steps, as a queue of entries from which OnFrame makes one at a time.
 * BuildBar queues the two fixed entries and the neighbours; when the last of these is made,
 * RunStep waits for the friend manager, asks the server for stale records if need be, and then
 * queues the players and the empty places. When that queue has run out too, the bar is shown if it
 * was not yet, and the arrow is placed. Slot numbers run on unbroken from step to step and become
 * the entries' names. Closing or rebuilding the bar first drops whatever the last build was
 * waiting for.
 */
#include "game/social/friends/FriendVisitMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/social/workstation/SocialCollectiblePanel.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

using Players = std::vector<Ptr<FriendNode>>;

// Padded to three figures, so slot 7 becomes "007", while slot 1000 keeps its four.
// RefitEmptyPlaces reads the number back from the name.
std::string SlotName(int slot) {
    char name[8];
    std::snprintf(name, sizeof(name), "%03d", slot);
    return name;
}

bool IsViewed(const FriendNode& record) {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    return viewed && record.userId == viewed->userId;
}

}  // namespace

// The cached connectToFacebookWidget is not declared here, since Listen finds it on the declared
// connectToFacebookWidgetGameObject.
void FriendVisitMenu::DeclareFields(Fields& fields) {
    fields.Add("inviteFriendEntryPrefab", inviteFriendEntryPrefab);
    fields.Add("addGameFriendEntryPrefab", addGameFriendEntryPrefab);
    fields.Add("defaultFriendEntryPrefab", defaultFriendEntryPrefab);
    fields.Add("defaultFriendSelectedEntryPrefab", defaultFriendSelectedEntryPrefab);
    fields.Add("friendEntryPrefab", friendEntryPrefab);
    fields.Add("friendSelectedEntryPrefab", friendSelectedEntryPrefab);
    fields.Add("addFriendEntryPrefab", addFriendEntryPrefab);
    fields.Add("emptyFriendEntryPrefab", emptyFriendEntryPrefab);
    fields.Add("friendsGrid", friendsGrid);
    fields.Add("scrollView", scrollView);
    fields.Add("loadingAnimation", loadingAnimation);
    fields.Add("closeButton", closeButton);
    fields.Add("connectToFacebookWidgetGameObject", connectToFacebookWidgetGameObject);
    fields.Add("facebookLoginButtonLabel", facebookLoginButtonLabel);
    fields.Add("socialCollectiblePanel", socialCollectiblePanel);
}

// The id is stored before the menu is activated and stays until RunFriendsLoadedStep takes it, at
// the end of a build.
void FriendVisitMenu::Show(std::optional<std::string> npcId) {
    arrowNpcId = std::move(npcId);
    GetMenuBase()->Activate();
}

// OnEnabled does nothing until the menu has started, so the first build is begun from here.
void FriendVisitMenu::OnStarted() {
    started = true;
    OnEnabled();
}

void FriendVisitMenu::OnEnabled() {
    if (!started) {
        return;
    }
    Listen(true);
    BuildBar();
}

// EndLogIn must come before friendsLoaded is cleared, because it turns the spinner off only while
// that flag is set. Clearing the flag makes a script that waits for the bar wait for the next
// build.
void FriendVisitMenu::OnDisabled() {
    Listen(false);
    EndLogIn();
    StopWaiting();
    entriesToLoad.clear();
    onEntriesLoadedEvent = Step::None;
    hasRunFriendsStep = false;
    for (SceneObject* entry : friendsGrid->Object()->Children()) {
        Destroy(entry);
    }
    RemoveArrow();
    friendsLoaded = false;
}

// What one branch subscribes the other must unsubscribe, or a closed bar would go on answering
// events. The friend manager's ready event is not handled here: it is subscribed only during a
// wait, and StopWaiting drops it.
void FriendVisitMenu::Listen(bool on) {
    if (!connectToFacebookWidget && connectToFacebookWidgetGameObject) {
        connectToFacebookWidget = connectToFacebookWidgetGameObject->Get<ConnectToFacebookWidget>();
    }
    if (on) {
        scrollView->DragStartedEvent.Subscribe(this, &FriendVisitMenu::OnDragStarted);
        FacebookAccess::loginEvent().Subscribe(this, &FriendVisitMenu::OnFacebookLogin);
        FacebookAccess::logoutEvent().Subscribe(this, &FriendVisitMenu::BuildBar);
        if (connectToFacebookWidget) {
            connectToFacebookWidget->loginStartEvent.Subscribe(this, &FriendVisitMenu::OnLoginStart);
        }
    } else {
        scrollView->DragStartedEvent.UnsubscribeAll(this);
        FacebookAccess::loginEvent().UnsubscribeAll(this);
        FacebookAccess::logoutEvent().UnsubscribeAll(this);
        if (connectToFacebookWidget) {
            connectToFacebookWidget->loginStartEvent.UnsubscribeAll(this);
        }
    }
}

void FriendVisitMenu::OnDragStarted() {
    movedByPlayer = true;
    TryDeselectFriendEntry();
}

void FriendVisitMenu::ResetScrollPosition() {
    // Once the player has taken hold of the strip, it stays where he leaves it, however many entries are still to come.
    if (!movedByPlayer) {
        scrollView->ResetPosition();
    }
}

void FriendVisitMenu::OnLoginStart() {
    // Set before ShowLoading, which reads it to hide the strip and show the note.
    isLoggingIn = true;
    ShowLoading();
}

void FriendVisitMenu::OnFacebookLogin(bool success) {
    EndLogIn();
    // A log-in that worked brings the friends in through the platform's own event.
    if (!success) {
        BuildBar();
    }
}

// Does nothing when no log-in is under way, so OnDisabled can call it without asking.
void FriendVisitMenu::EndLogIn() {
    if (!std::exchange(isLoggingIn, false)) {
        return;
    }
    scrollView->Object()->SetActive(true);
    // Entries still to be revealed keep the spinner till they are.
    if (friendsLoaded) {
        loadingAnimation->SetActive(false);
    }
}

void FriendVisitMenu::ShowLoading() {
    loadingAnimation->SetActive(true);
    // One at a time: the spinner stands in the place of the entries, and never over their names.
    if (isLoggingIn) {
        scrollView->Object()->SetActive(false);
    }
    // The words say why the strip is empty.
    if (SceneObject* note = loadingAnimation->FindChild("Note")) {
        note->SetActive(!friendsLoaded || isLoggingIn);
    }
}

// The card asks for a log-in when there is no valid session, and for the friends permission when
// the session is valid and the network ready but the permission is missing. In any other case,
// such as a network still loading, no text is chosen and the card is hidden.
void FriendVisitMenu::ShowConnectWidget() {
    if (!connectToFacebookWidgetGameObject) {
        return;
    }
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* network = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    std::optional<std::string> textId;
    if (!FacebookAccess::IsSessionValid()) {
        textId = "FacebookLoginLabel";
    } else if (network && network->ready() && !FacebookAccess::HasPermission(FacebookPermissionType::user_friends)) {
        textId = "FacebookFriendPermissionLabel";
    }
    if (textId && facebookLoginButtonLabel) {
        facebookLoginButtonLabel->SetText(Utils::LocalizationUtils::Get(*textId));
    }
    connectToFacebookWidgetGameObject->SetActive(textId.has_value());
}

void FriendVisitMenu::StopWaiting() {
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
    isWaitingForFriends = false;
    CancelRequest();
}

// The fixed entries take slots 0 and 1 and the neighbours follow from 2. With three neighbours the
// last slot is 4, and the characters step is then given 5 as the next free one. A log-in under way
// is left as it is, so its spinner outlasts a rebuild.
void FriendVisitMenu::BuildBar() {
    // An answer to an earlier build would queue its friends in the middle of this one.
    StopWaiting();
    entriesToLoad.clear();
    onEntriesLoadedEvent = Step::None;
    hasRunFriendsStep = false;
    emptyPlacesFrom.reset();
    movedByPlayer = false;
    ClearEntries();
    RemoveArrow();

    Queue(inviteFriendEntryPrefab, 0, EntryKind::Plain);
    Queue(addGameFriendEntryPrefab, 1, EntryKind::Plain);
    int slot = 2;
    for (const Ptr<FriendNode>& npc : NpcDatabase::Instance().GetFriendBarNpcFriendNodes(NowUtc())) {
        const Template& prefab = IsViewed(*npc) ? defaultFriendSelectedEntryPrefab : defaultFriendEntryPrefab;
        Queue(prefab, slot++, EntryKind::Npc, npc);
    }
    onEntriesLoadedEvent = Step::Characters;
}

void FriendVisitMenu::ClearEntries() {
    for (SceneObject* entry : friendsGrid->Object()->Children()) {
        // The old entries must be gone before new ones join the grid: RevealEntries activates
        // every child, and RefitEmptyPlaces takes each child's name for a slot of the present
        // build.
        DestroyNow(entry);
    }
    npcEntries.clear();
    selectedFriendEntry = nullptr;
    activated = false;
    friendsLoaded = false;
    if (socialCollectiblePanel) {
        socialCollectiblePanel->ClearHelperEntries();
    }
}

void FriendVisitMenu::Queue(const Template& prefab, int slot, EntryKind kind, FriendNode* record) {
    entriesToLoad.push_back({prefab, slot, kind, record});
}

// The width is compared only once the bar is complete, since until then the friends step has yet
// to count the empty places or their entries are still being made.
void FriendVisitMenu::OnFrame() {
    if (!entriesToLoad.empty()) {
        CreateNextEntry();
    } else if (IsBarComplete() && SafeWidth() != emptyPlacesWidth) {
        RefitEmptyPlaces();
    }
}

void FriendVisitMenu::CreateNextEntry() {
    ShowLoading();
    // Copied, because pop_front destroys the element that front refers to.
    const QueuedFriendEntry queued = entriesToLoad.front();
    entriesToLoad.pop_front();
    SceneObject* entry = MenuUtils::CreateFromTemplate(queued.prefab, friendsGrid->Object());
    // When the template gives no object the slot stays unfilled, but the reveal and the next step
    // still go ahead.
    if (entry) {
        entry->SetName(SlotName(queued.slot));
        if (queued.kind == EntryKind::Npc) {
            auto* npcEntry = entry->GetInChildren<VisitNpcEntry>(Inactive::Include);
            npcEntry->SetFriendNode(queued.record);
            npcEntries.emplace_back(npcEntry);
        } else if (queued.kind == EntryKind::Player) {
            entry->GetInChildren<VisitFriendEntry>(Inactive::Include)->SetEntry(queued.record);
            if (socialCollectiblePanel && queued.record) {
                socialCollectiblePanel->CreateHelperEntry(queued.record->userId.value_or(""), entry);
            }
        }
    }
    // Slots 0 to 9 are made hidden, and the entry in slot 10 reveals all eleven. From then on
    // friendsLoaded is set, so later entries appear as they are made, and the spinner that
    // ShowLoading has just turned on goes off again in the same call.
    if (queued.slot < minFriendsCount && !friendsLoaded) {
        if (entry) {
            entry->SetActive(false);
        }
        activated = false;
        friendsGrid->Reposition();
    } else {
        RevealEntries();
    }
    // Empty places made for a wider window are only the end of the strip growing, which stays where it was.
    if (entriesToLoad.empty() && onEntriesLoadedEvent != Step::None) {
        ResetScrollPosition();
        RunStep(queued.slot + 1);
    }
}

// Only the first reveal of a build activates the children and resets the scroll position. Later
// calls just place the new entry in the grid and settle the spinner, which stays on during a
// log-in.
void FriendVisitMenu::RevealEntries() {
    if (!activated) {
        activated = true;
        for (SceneObject* child : friendsGrid->Object()->Children()) {
            child->SetActive(true);
        }
        ResetScrollPosition();
    }
    loadingAnimation->SetActive(isLoggingIn);
    friendsLoaded = true;
    friendsGrid->Reposition();
}

void FriendVisitMenu::RunStep(int nextSlot) {
    // Cleared before the step runs, because the characters step can go straight through to
    // RunFriendsStep, which sets the next step. Clearing it afterwards would wipe that out, and
    // the bar would never complete.
    const Step step = std::exchange(onEntriesLoadedEvent, Step::None);
    if (step == Step::Characters) {
        RunCharactersStep(nextSlot);
    } else if (step == Step::FriendsLoaded) {
        // However few entries the screen holds, the bar is complete once the friends' entries are all there.
        RevealEntries();
        RunFriendsLoadedStep();
    }
}

void FriendVisitMenu::RunCharactersStep(int nextSlot) {
    ShowConnectWidget();
    // Kept in a field, because the ready event carries no slot with it.
    pendingSlot = nextSlot;
    if (FriendManager::Instance().IsFriendsReady()) {
        RunFriendsReadyStep();
        return;
    }
    ShowLoading();
    isWaitingForFriends = true;
    FriendManager::Instance().FriendsReadyEvent.Subscribe(this, &FriendVisitMenu::OnFriendsReadyEvent);
}

void FriendVisitMenu::OnFriendsReadyEvent() {
    if (std::exchange(isWaitingForFriends, false)) {
        RunFriendsReadyStep();
    }
}

// There are three ways on. If nothing was asked, the friends step runs here; if a request came
// back, its callback runs the step later; if it was asked but the request is null, the step is
// called here as well, and hasRunFriendsStep stops a second run.
void FriendVisitMenu::RunFriendsReadyStep() {
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
    const int slot = pendingSlot;
    ServerRequest* request = nullptr;
    const bool asked = FriendManager::Instance().TryGetFriendsInfo(
        Bind(this, [this, slot](const Players&) { RunFriendsStep(slot); }), request);
    // Kept so that StopWaiting can cancel it when the bar is rebuilt or closed.
    getPlayersInfoRequest = request;
    if (!asked || !request) {
        RunFriendsStep(slot);
    }
}

void FriendVisitMenu::RunFriendsStep(int nextSlot) {
    getPlayersInfoRequest = nullptr;
    // The answer may have come at once, inside the friends-ready step, which then tries again.
    if (std::exchange(hasRunFriendsStep, true)) {
        return;
    }
    if (socialCollectiblePanel) {
        socialCollectiblePanel->TryRefreshHelpers();
        // The neighbours' entries were made before the helpers were refreshed, so their helper
        // entries are added now. Players get theirs in CreateNextEntry.
        for (VisitNpcEntry* npc : NpcEntries()) {
            if (const FriendNode* record = npc->GetFriendNode()) {
                socialCollectiblePanel->CreateHelperEntry(record->userId.value_or(""), npc->Object());
            }
        }
    }
    const Players bookmarked = RelationshipManager::GetNonNpcRelationshipFriendNodes();
    int slot = QueueFriendEntries(bookmarked, nextSlot);
    Players others = FriendManager::Instance().GetFriendAndRandomPlayerNodes();
    // Compares the record objects and not the ids, which relies on each player having one shared
    // record. A second object for the same player would list him twice.
    std::erase_if(others, [&](const Ptr<FriendNode>& other) {
        return std::ranges::find(bookmarked, other.Get(), &Ptr<FriendNode>::Get) != bookmarked.end();
    });
    if (!others.empty()) {
        // This entry takes one slot between the two groups. If the step starts at slot 5 with two
        // bookmarked players shown, they take 5 and 6, this takes 7, and the others start at 8.
        Queue(addFriendEntryPrefab, slot++, EntryKind::Plain);
        slot = QueueFriendEntries(others, slot);
    }
    QueueEmptyPlaces(slot);
    onEntriesLoadedEvent = Step::FriendsLoaded;
    // With nothing queued, CreateNextEntry would not be called again to run the last step, so it
    // is run here.
    if (entriesToLoad.empty()) {
        RunStep(slot);
    }
}

// The list is taken by value, so sorting it leaves the caller's order alone. Highest level comes
// first, and equal levels keep the order they came in. The player himself, hidden players and
// records without an avatar are skipped without using up a slot: of three records from slot 5 with
// one hidden, the others take 5 and 6, and 7 is returned.
int FriendVisitMenu::QueueFriendEntries(std::vector<Ptr<FriendNode>> records, int nextSlot) {
    std::ranges::stable_sort(records, std::greater<>(), [](const Ptr<FriendNode>& record) { return record->level; });
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    for (const Ptr<FriendNode>& record : records) {
        const std::string userId = record->userId.value_or("");
        const bool isOwn = player && userId == player->userId;
        if (isOwn || (relationships && relationships->IsHidden(userId)) || !record->gameActor) {
            continue;
        }
        Queue(IsViewed(*record) ? friendSelectedEntryPrefab : friendEntryPrefab, nextSlot++, EntryKind::Player, record);
    }
    return nextSlot;
}

float FriendVisitMenu::SafeWidth() {
    return Utils::WidgetUtils::GetManualScreenSafeArea().width;
}

// Counts a part of a cell as a whole one, so that no gap is left at the edge. With a width of
// 1000, cells of 120 and first slot 6, 280 is left, which makes 3 places; from slot 10 the rest is
// negative and the count is 0. A grid without a cell width gives 0 and avoids the division.
int FriendVisitMenu::EmptyPlacesNeeded(int firstSlot) const {
    const float cell = friendsGrid->CellWidth();
    if (cell <= 0) {
        return 0;
    }
    const float widthLeft = SafeWidth() - cell * static_cast<float>(firstSlot);
    return std::max(0, static_cast<int>(std::ceil(widthLeft / cell)));
}

int FriendVisitMenu::QueueEmptyPlaces(int nextSlot) {
    // The first slot and the width are noted even when no place is needed, so that a wider window
    // can still add some later.
    emptyPlacesFrom = nextSlot;
    emptyPlacesWidth = SafeWidth();
    const int count = EmptyPlacesNeeded(nextSlot);
    for (int index = 0; index < count; ++index) {
        Queue(emptyFriendEntryPrefab, nextSlot++, EntryKind::Plain);
    }
    return nextSlot;
}

void FriendVisitMenu::RefitEmptyPlaces() {
    // Stored first, so that OnFrame does not come back here on the next frame for the same width.
    emptyPlacesWidth = SafeWidth();
    if (!emptyPlacesFrom) {
        return;
    }
    // The entries are named by their slots, and the empty places take the last ones. A long list of friends takes
    // slots of more figures than a name is padded to, so they are ordered by number.
    const auto slotOf = [](const SceneObject* entry) { return std::atoi(entry->Name().c_str()); };
    std::vector<SceneObject*> empty;
    for (SceneObject* entry : friendsGrid->Object()->Children()) {
        if (slotOf(entry) >= *emptyPlacesFrom) {
            empty.push_back(entry);
        }
    }
    // In rising order, so that the surplus is taken from the end of the strip and the slots stay
    // unbroken.
    std::ranges::sort(empty, {}, slotOf);
    const int needed = EmptyPlacesNeeded(*emptyPlacesFrom);
    const int made = static_cast<int>(empty.size());
    // At most one of the two loops does anything. With places in slots 8, 9 and 10, a need of 5
    // queues 11 and 12, while a need of 1 destroys 9 and 10. The queued ones set no step, so the
    // friends step does not run again.
    for (int slot = *emptyPlacesFrom + made; slot < *emptyPlacesFrom + needed; ++slot) {
        Queue(emptyFriendEntryPrefab, slot, EntryKind::Plain);
    }
    for (int index = needed; index < made; ++index) {
        DestroyNow(empty[static_cast<std::size_t>(index)]);
    }
    // Only shrinking needs this here, since each added place is laid out by RevealEntries when it
    // is made.
    if (needed < made) {
        friendsGrid->Reposition();
        scrollView->KeepWithinBounds();
    }
}

void FriendVisitMenu::RunFriendsLoadedStep() {
    // Taken out of the field, so that a rebuild of the same bar does not bring the arrow back. The
    // id is used up even when that neighbour has no available helper entry.
    const std::optional<std::string> npcId = std::exchange(arrowNpcId, std::nullopt);
    auto* helper =
        npcId && socialCollectiblePanel
            ? socialCollectiblePanel->GetSocialProductHelperEntryComponent<SocialProductAvailableHelperEntry>(*npcId)
            : nullptr;
    if (helper) {
        RemoveArrow();
        arrow = MenuUtils::CreateArrow(helper->Object(), 0, arrowOffset);
        StartTask(RemoveArrowLater());
    }
}

Task FriendVisitMenu::RemoveArrowLater() {
    co_await Seconds(arrowDuration);
    // The arrow may have gone already, with a rebuild or with the closing of the bar; RemoveArrow
    // accepts that.
    RemoveArrow();
}

void FriendVisitMenu::RemoveArrow() {
    if (arrow) {
        Destroy(arrow);
    }
    arrow = nullptr;
}

void FriendVisitMenu::VisitUser(const FriendNode& friendNode) {
    UserManager::Instance()->ReloadGameForPlayer(friendNode, VisitFriendSource::Friend_Bar);
}

void FriendVisitMenu::VisitDefaultNpc() {
    UserManager::Instance()->ReloadGameForNpc(VisitFriendSource::Friend_Bar);
}

// The entry selected before is turned back only if it is a different one. Any selection among the
// helpers is dropped as well, so that a friend's entry and a helper's are not both selected.
void FriendVisitMenu::SelectFriendEntry(VisitFriendEntry* friendEntry) {
    if (selectedFriendEntry && selectedFriendEntry.Get() != friendEntry) {
        selectedFriendEntry->SetFriendEntryActive(true, false);
    }
    selectedFriendEntry = friendEntry;
    if (socialCollectiblePanel) {
        socialCollectiblePanel->TryDeselectHelperEntry();
    }
}

void FriendVisitMenu::TryDeselectFriendEntry() {
    // The field is emptied before the entry is told, so a call back into the menu from there finds
    // nothing selected.
    if (const Ref<VisitFriendEntry> selected = std::exchange(selectedFriendEntry, nullptr)) {
        selected->SetFriendEntryActive(true, true);
    }
}

void FriendVisitMenu::CancelRequest() {
    // The field is cleared before the cancel, and the local pointer holds the request until it has
    // returned. A second call finds nothing to cancel.
    if (const Ptr<ServerRequest> request = std::exchange(getPlayersInfoRequest, nullptr)) {
        request->Cancel();
    }
}

// References that no longer lead to an entry are left out, and the rest keep the order in which
// they were made.
std::vector<VisitNpcEntry*> FriendVisitMenu::NpcEntries() const {
    std::vector<VisitNpcEntry*> entries;
    for (VisitNpcEntry* entry : npcEntries) {
        if (entry) {
            entries.push_back(entry);
        }
    }
    return entries;
}
