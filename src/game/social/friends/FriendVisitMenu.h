#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class FriendNode;
class Label;
class LayoutGrid;
class ConnectToFacebookWidget;
class ScrollView;
class ServerRequest;
class SocialCollectiblePanel;
class VisitFriendEntry;
class VisitNpcEntry;

/// The friend bar, from which the player visits other worlds: the neighbours who are about, the players he has
/// bookmarked, then every other player he knows, and empty places to the edge of the screen. Entries are made one a
/// frame, and shown together once the first ten are there or the last one is.
class FriendVisitMenu : public MenuElement {
public:
    /// Entries in the slots below this one wait to be shown together.
    static constexpr int minFriendsCount = 10;
    /// In seconds.
    static constexpr float arrowDuration = 3;
    static constexpr Vec3 arrowOffset{0, 0.2f, 0};

    /// With a neighbour's id, an arrow points at his helper's entry once the bar is complete.
    void Show(std::optional<std::string> arrowNpcId = std::nullopt);
    bool FriendsLoaded() const { return friendsLoaded; }
    /// Every entry of the open bar is made, and no step waits for more.
    bool IsBarComplete() const {
        return entriesToLoad.empty() && onEntriesLoadedEvent == Step::None && hasRunFriendsStep;
    }

    void VisitUser(const FriendNode& friendNode);
    void VisitDefaultNpc();
    void SelectFriendEntry(VisitFriendEntry* friendEntry);
    void TryDeselectFriendEntry();
    void CancelRequest();

    SceneObject* CloseButton() const { return closeButton; }
    SocialCollectiblePanel* GetSocialCollectiblePanel() const { return socialCollectiblePanel; }
    /// The neighbours' entries of the current build.
    std::vector<VisitNpcEntry*> NpcEntries() const;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    enum class EntryKind { Plain, Npc, Player };
    enum class Step { None, Characters, FriendsLoaded };

    struct QueuedFriendEntry {
        Template prefab;
        int slot = 0;
        EntryKind kind = EntryKind::Plain;
        Ptr<FriendNode> record;
    };

    void Listen(bool on);
    /// The player takes the strip: the entry that showed its visit turns back, and the strip is his to place.
    void OnDragStarted();
    /// Back to the strip's start, unless the player has moved it since the bar began.
    void ResetScrollPosition();
    void OnFacebookLogin(bool success);
    void OnLoginStart();
    /// The strip comes back once the network has answered a log-in, or the bar is closed.
    void EndLogIn();
    /// The loading animation, with its note while no entry is shown; during a log-in, in the strip's place.
    void ShowLoading();
    void ShowConnectWidget();
    /// Forgets the friends and the answer that the last build waited for.
    void StopWaiting();
    void BuildBar();
    void ClearEntries();
    void Queue(const Template& prefab, int slot, EntryKind kind, FriendNode* record = nullptr);
    void CreateNextEntry();
    void RevealEntries();
    void RunStep(int nextSlot);

    void RunCharactersStep(int nextSlot);
    /// The one listener that waits for the friend manager to be ready, while `isWaitingForFriends`.
    void OnFriendsReadyEvent();
    void RunFriendsReadyStep();
    void RunFriendsStep(int nextSlot);
    int QueueFriendEntries(std::vector<Ptr<FriendNode>> records, int nextSlot);
    static float SafeWidth();
    /// How many empty places, from that slot on, reach the edge of the screen.
    int EmptyPlacesNeeded(int firstSlot) const;
    int QueueEmptyPlaces(int nextSlot);
    /// The window has changed its width since the empty places were counted: as many as reach its edge now.
    void RefitEmptyPlaces();
    void RunFriendsLoadedStep();
    void RemoveArrow();
    Task RemoveArrowLater();

    Template inviteFriendEntryPrefab;
    Template addGameFriendEntryPrefab;
    Template defaultFriendEntryPrefab;
    Template defaultFriendSelectedEntryPrefab;
    Template friendEntryPrefab;
    Template friendSelectedEntryPrefab;
    Template addFriendEntryPrefab;
    Template emptyFriendEntryPrefab;
    Ref<LayoutGrid> friendsGrid;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> loadingAnimation;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> connectToFacebookWidgetGameObject;
    Ref<Label> facebookLoginButtonLabel;
    Ref<ConnectToFacebookWidget> connectToFacebookWidget;
    Ref<SocialCollectiblePanel> socialCollectiblePanel;

    bool started = false;
    std::deque<QueuedFriendEntry> entriesToLoad;
    Step onEntriesLoadedEvent = Step::None;
    bool activated = false;
    bool friendsLoaded = false;
    bool isWaitingForFriends = false;
    /// From the press of the log-in card's button until the network answers, the strip gives way to the spinner.
    bool isLoggingIn = false;
    /// The friends step runs once for each build.
    bool hasRunFriendsStep = false;
    int pendingSlot = 0;
    /// The slot of the first empty place, once the friends' entries are all queued, and the width they were counted
    /// for.
    std::optional<int> emptyPlacesFrom;
    float emptyPlacesWidth = 0;
    bool movedByPlayer = false;
    std::vector<Ref<VisitNpcEntry>> npcEntries;
    Ref<VisitFriendEntry> selectedFriendEntry;
    Ptr<ServerRequest> getPlayersInfoRequest;
    Ref<SceneObject> arrow;
    std::optional<std::string> arrowNpcId;
};

namespace Menus {
inline constexpr Resident<FriendVisitMenu> friendVisitMenu{"FriendVisitMenu"};
}
