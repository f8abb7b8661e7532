#pragma once

#include <functional>

#include "engine/base/Handles.h"

class Component;
class EventLeaderboardCache;
class Fields;
class FriendNode;
class GridScroller;
class Label;
class LayoutGrid;
class LeaderboardScoreNode;
class SceneObject;
class ScrollView;
class ServerRequest;
class Template;

/// The four faces of a live event leaderboard, of which one shows at a time: locked below the threshold, loading
/// while the cache asks for a new answer or the players' names are fetched, matching up while the group lists
/// nobody, and the list itself.
///  - It belongs to the menu or panel that declares its fields, and listens on that owner's behalf.
///  - Closing drops the cache's subscription and cancels the players' request, so a late answer shows nothing and
///    sends nothing more.
class EventLeaderboardPanels {
public:
    void DeclareFields(Fields& fields);

    void HideAll();
    void ShowLocked();
    void ShowMatchingUp();
    /// Asks the cache for a new answer when it may, then makes sure the players' names are at hand, and then shows the
    /// list and runs `shown`.
    void Open(Component& owner, EventLeaderboardCache& cache, std::function<void()> shown);
    /// Stops listening and hides every face.
    void Close(Component& owner, EventLeaderboardCache* cache);

    SceneObject* ActivePanel() const;
    SceneObject* LockedPanel() const;

private:
    void LoadPlayers(Component& owner, EventLeaderboardCache& cache);
    void ShowActive();
    void CancelPlayersRequest();

    Ref<SceneObject> activePanel;
    Ref<SceneObject> lockedPanel;
    Ref<SceneObject> matchingUpPanel;
    Ref<SceneObject> loadingPanel;
    Ptr<ServerRequest> getPlayersInfoRequest;
    std::function<void()> onShown;
};

/// What the rows of every event leaderboard share.
namespace EventLeaderboardRows {

/// The name and picture of a row's player: the local player's own, or what the player info cache holds of another.
Ptr<FriendNode> FriendOf(const LeaderboardScoreNode& score);
/// Fills the list up to `minRows` with empty rows, lays it out and centres it on the player's row.
void Finish(LayoutGrid& grid, ScrollView* scrollView, GridScroller& scroller, const Template& emptyRow, int rows,
            int minRows, int playerRow);

}  // namespace EventLeaderboardRows

/// What the leaderboard button of an event's board says of the player's rank, or of his club's.
struct EventRankShown {
    /// From 1; 0 while there is none.
    int rank = 0;
    /// The points still wanting before the standings take him in.
    int pointsLeft = 0;
    /// Whether the standings are being asked for.
    bool isLookingUp = false;
};

/// The rank, or "?" and the reason beside it while there is none: the points still wanting, the standings on their way,
/// or a group still being matched up. The reason shows only while the rank does not.
void ShowEventRank(Label* rankLabel, Label* reasonLabel, const EventRankShown& shown);
