/*
 * Switches a leaderboard between its panels and fills in what its rows and rank label share. Open
 * either waits for the cache's refresh or goes straight on; both ways meet in LoadPlayers, which
 * ends in the matching-up panel or, once the players' info has come, in ShowActive. The pending
 * request and the `onShown` callback are the state between these steps, and Open and Close both
 * reset them. Each switch hides all panels before it shows one.
 */
#include "game/events/EventLeaderboardPanels.h"

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/events/EventLeaderboardCache.h"
#include "game/events/EventPlayersInfo.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

namespace Texts = Utils::LocalizationUtils;

void EventLeaderboardPanels::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("lockedPanel", lockedPanel);
    fields.Add("matchingUpPanel", matchingUpPanel);
    fields.Add("loadingPanel", loadingPanel);
}

SceneObject* EventLeaderboardPanels::ActivePanel() const {
    return activePanel.Get();
}

SceneObject* EventLeaderboardPanels::LockedPanel() const {
    return lockedPanel.Get();
}

void EventLeaderboardPanels::HideAll() {
    for (SceneObject* panel : {activePanel.Get(), lockedPanel.Get(), matchingUpPanel.Get(), loadingPanel.Get()}) {
        MenuUtils::SetActive(panel, false);
    }
}

void EventLeaderboardPanels::ShowLocked() {
    HideAll();
    MenuUtils::SetActive(lockedPanel, true);
}

void EventLeaderboardPanels::ShowMatchingUp() {
    HideAll();
    MenuUtils::SetActive(matchingUpPanel, true);
}

void EventLeaderboardPanels::Open(Component& owner, EventLeaderboardCache& cache, std::function<void()> shown) {
    HideAll();
    CancelPlayersRequest();
    onShown = std::move(shown);
    // Opening again before an answer came would leave the earlier listener in place and load the
    // players twice. It is removed before the branch below, as the direct way must not keep it
    // either.
    cache.RefreshedEvent.UnsubscribeAll(&owner);
    if (!cache.CanRefresh()) {
        LoadPlayers(owner, cache);
        return;
    }
    // The loading panel and the subscription come before Refresh, so an answer raised within that
    // call is still heard and its panel is not covered by the loading one.
    MenuUtils::SetActive(loadingPanel, true);
    // The subscription lives as long as the owner, and so does this object, which the owner holds.
    cache.RefreshedEvent.Subscribe(&owner, std::function<void()>([this, &owner, &cache] {
        cache.RefreshedEvent.UnsubscribeAll(&owner);
        LoadPlayers(owner, cache);
    }));
    cache.Refresh();
}

void EventLeaderboardPanels::LoadPlayers(Component& owner, EventLeaderboardCache& cache) {
    // Without scores the way ends here, and the `shown` callback is not run.
    if (!cache.HasScores()) {
        ShowMatchingUp();
        return;
    }
    // Needed on the direct way from Open, where all panels are still hidden.
    MenuUtils::SetActive(loadingPanel, true);
    // The callback may come after the owner is gone, and this object with it, so the owner's
    // handle is tested before `this` is touched.
    getPlayersInfoRequest = LoadEventPlayersInfo(cache.Response()->scores, [this, alive = Ref<Component>(&owner)] {
        if (alive) {
            ShowActive();
        }
    });
}

void EventLeaderboardPanels::ShowActive() {
    // The request is done, so it is let go here, and a later Close finds nothing to cancel.
    getPlayersInfoRequest = nullptr;
    HideAll();
    MenuUtils::SetActive(activePanel, true);
    // Runs last, when the active panel is already on. The callback is kept until the next Open or
    // Close.
    if (onShown) {
        onShown();
    }
}

void EventLeaderboardPanels::CancelPlayersRequest() {
    // The member is emptied before Cancel, so a second call, even one made from within Cancel,
    // finds no request.
    if (const Ptr<ServerRequest> request = std::exchange(getPlayersInfoRequest, nullptr)) {
        request->Cancel();
    }
}

// A null cache is allowed: there is then no subscription to drop, and the rest is still reset.
void EventLeaderboardPanels::Close(Component& owner, EventLeaderboardCache* cache) {
    if (cache) {
        cache->RefreshedEvent.UnsubscribeAll(&owner);
    }
    CancelPlayersRequest();
    onShown = nullptr;
    HideAll();
}

namespace EventLeaderboardRows {

// Null for a score without a user id, and for another player while there is no user manager or
// info cache, so callers must be ready for a row without a friend.
Ptr<FriendNode> FriendOf(const LeaderboardScoreNode& score) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!score.userId) {
        return nullptr;
    }
    if (player && *score.userId == player->userId) {
        return player->GetFriendNode();
    }
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    return cache ? Ptr<FriendNode>(cache->GetPlayer(*score.userId)) : nullptr;
}

void Finish(LayoutGrid& grid, ScrollView* scrollView, GridScroller& scroller, const Template& emptyRow, int rows,
            int minRows, int playerRow) {
    if (emptyRow) {
        // With 3 rows and a minimum of 5, two empty rows are added; with 5 or more, none. Without
        // a template the list stays short.
        for (int row = rows; row < minRows; ++row) {
            MenuUtils::CreateFromTemplate(emptyRow, grid.Object());
        }
    }
    // The order matters: the grid can place just the rows that exist by now, and resetting the
    // scroll view after the centring would undo it.
    grid.Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    scroller.ScrollToEntry(playerRow, GridScroller::Anchor::CENTER);
}

}  // namespace EventLeaderboardRows

void ShowEventRank(Label* rankLabel, Label* reasonLabel, const EventRankShown& shown) {
    // Any rank below 1 counts as unranked, so -1 shows "?" just as 0 does.
    const bool isRanked = shown.rank >= 1;
    // The replacement is set before Texts::Get looks up the text that uses it.
    Texts::SetTempReplacementText("rank", isRanked ? std::to_string(shown.rank) : std::string("?"));
    MenuUtils::SetText(rankLabel, Texts::Get("GuildEventLeaderboardButtonRank"));
    if (!reasonLabel) {
        return;
    }
    reasonLabel->Object()->SetActive(!isRanked);
    if (isRanked) {
        return;
    }
    // Missing points come first: with 50 points left and a lookup running, the label names the
    // points, since the standings would not list the player yet anyway.
    if (shown.pointsLeft >= 1) {
        Texts::SetTempReplacementText("points", shown.pointsLeft);
        reasonLabel->SetText(Texts::Get("EventRankNeedsPoints"));
    } else if (shown.isLookingUp) {
        reasonLabel->SetText(Texts::Get("EventRankLookingUp"));
    } else {
        reasonLabel->SetText(Texts::Get("EventRankMatchingUp"));
    }
}
