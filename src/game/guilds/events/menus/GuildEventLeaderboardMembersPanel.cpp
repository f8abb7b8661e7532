/*
 * Lists the members of the player's club by their score in the running event.
 * GuildEventLeaderboardMembersPanel gathers the data: the other members come from the player info
 * cache or from a request, the player's own score from the local player. Show joins the two and
 * hands them to RefreshMembers on the base panel of the same object, which sorts them, builds the
 * rows and scrolls to the player.
 */
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

using namespace GuildEventLeaderboardLookups;

void GuildEventLeaderboardMemberEntry::DeclareFields(Fields& fields) {
    fields.Add("rankLabel", rankLabel);
    fields.Add("nameLabel", nameLabel);
    fields.Add("pointLabel", pointLabel);
    fields.Add("eventBadge", eventBadge);
    fields.Add("iconContainer", iconContainer);
    fields.Add("playerPortrait", playerPortrait);
}

// The info may be null for a member whose record is not known: the name is hidden and the portrait
// left as it is, while rank and points are still shown.
void GuildEventLeaderboardMemberEntry::SetMember(int rank, const FriendNode* info, int points, int orders,
                                                 GuildEventDescription* event, const LeagueDescription* league) {
    rankLabel->SetText(std::to_string(rank));
    nameLabel->Object()->SetActive(info != nullptr);
    if (info) {
        nameLabel->SetText(FriendNodeExtensions::GetFullName(*info));
    }
    pointLabel->SetText(std::to_string(points));
    MenuUtils::Clear(iconContainer);
    if (event) {
        MenuUtils::SetUILayer(event->CreateIcon(iconContainer));
    }
    if (playerPortrait && info) {
        playerPortrait->SetFriendNode(const_cast<FriendNode*>(info));
    }
    // Without a known league there is no badge to earn.
    eventBadge->SetActive(league && orders >= league->prizeOrderThreshold);
}

void GuildEventLeaderboardMembersPanelBase::DeclareFields(Fields& fields) {
    fields.Add("memberEntryPrefab", memberEntryPrefab);
    fields.Add("playerEntryPrefab", playerEntryPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
    fields.Add("aloneNote", aloneNote);
}

void GuildEventLeaderboardMembersPanelBase::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(entryGrid);
}

void GuildEventLeaderboardMembersPanelBase::OnDisabled() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
}

// Takes the list by value, so dropping nulls and sorting leave the caller's list in its order.
// Ranks are positions after the sort, so members with equal points still get different ones.
void GuildEventLeaderboardMembersPanelBase::RefreshMembers(std::vector<Ptr<PlayerScoreSnapshotNode>> scores,
                                                           GuildEventDescription* event,
                                                           const LeagueDescription* league) {
    MenuUtils::Clear(entryGrid->Object());
    // Nulls go first, as the loop reads each node and the count decides the note for a lone
    // member.
    std::erase(scores, nullptr);
    GuildEventUtils::SortScores(scores);
    LocalPlayer* player = MainController::GetLocalPlayer();
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    int playerRow = 0;
    int rank = 0;
    for (const PlayerScoreSnapshotNode* score : scores) {
        ++rank;
        const bool isPlayer = player && score->id.value_or("") == player->userId;
        // The player's record comes from the local player, as Load takes the player's id out of
        // the ones it asks for; other records come from the cache and may be null.
        Ptr<FriendNode> info = isPlayer ? player->GetFriendNode()
                                        : Ptr<FriendNode>(cache && score->id ? cache->GetPlayer(*score->id) : nullptr);
        if (isPlayer) {
            playerRow = rank - 1;
        }
        SceneObject* row =
            MenuUtils::CreateFromTemplate(isPlayer ? playerEntryPrefab : memberEntryPrefab, entryGrid->Object());
        row->GetInChildren<GuildEventLeaderboardMemberEntry>(Inactive::Include)
            ->SetMember(rank, info, score->points, score->orders, event, league);
    }
    entryGrid->Reposition();
    MenuUtils::SetActive(aloneNote, scores.size() == 1);
    if (scrollView) {
        scrollView->ResetPosition();
    }
    gridScroller->ScrollToEntry(playerRow, GridScroller::Anchor::TOP_LEFT);
}

// Each member with a record gets a node even without a score in this run, so the row is still
// listed. Points and orders are copied only when both the event id and the start time match the
// running item, since the id alone does not tell one run from another.
std::vector<Ptr<PlayerScoreSnapshotNode>> GuildEventLeaderboardMembersPanel::CreateScoreNodes(
    const std::vector<Ptr<FriendNode>>& infos) {
    const GuildEventItem* active = ActiveItem();
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores;
    for (const FriendNode* info : infos) {
        if (!info) {
            continue;
        }
        const auto score = Make<PlayerScoreSnapshotNode>();
        score->id = info->userId;
        // A score of another run of the event counts for nothing.
        if (active && info->guildEventId == active->description->id &&
            info->guildEventStartTime == active->StartTime().EpochMilliseconds()) {
            score->points = info->guildEventPoints;
            score->orders = info->guildEventOrders;
        }
        scores.push_back(score);
    }
    return scores;
}

void GuildEventLeaderboardMembersPanel::DeclareFields(Fields& fields) {
    fields.Add("loadingMembersPanel", loadingMembersPanel);
}

// Makes the first load; OnEnabled loads only once isStarted is set, so the first showing does not
// load twice.
void GuildEventLeaderboardMembersPanel::OnStarted() {
    isStarted = true;
    Load();
}

void GuildEventLeaderboardMembersPanel::OnEnabled() {
    if (isStarted) {
        Load();
    }
}

// A pending request is cancelled with the panel, and the next enabling loads afresh.
void GuildEventLeaderboardMembersPanel::OnDisabled() {
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
        getPlayersInfoRequest = nullptr;
    }
}

void GuildEventLeaderboardMembersPanel::Load() {
    const Guild* guild = PlayerGuild();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    UserManager* users = UserManager::Instance();
    if (!guild || !player || !users) {
        return;
    }
    UserManager::Ids ids = guild->GetAllPlayerIds();
    // The player is left out here because Show adds that score from local data; leaving the id in
    // would list the player twice.
    std::erase(ids, player->userId);
    const PlayerInfoCache* cache = users->GetPlayerInfoCache();
    // The cache serves only when none of the ids is out of date at this moment; otherwise the
    // loading panel stays up until the answer calls Show.
    if (cache && !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        Show(cache->GetPlayers(ids));
        return;
    }
    loadingMembersPanel->SetActive(true);
    getPlayersInfoRequest =
        users->GetPlayersInfo(ids, Bind(this, [this](const UserManager::Players& players) { Show(players); }));
}

// Both ways through Load end here, from the cache or from the answer, so it hides the loading
// panel and drops the request in either case.
void GuildEventLeaderboardMembersPanel::Show(const std::vector<Ptr<FriendNode>>& infos) {
    loadingMembersPanel->SetActive(false);
    getPlayersInfoRequest = nullptr;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores = CreateScoreNodes(infos);
    const auto own = Make<PlayerScoreSnapshotNode>();
    own->id = player->userId;
    // Without event data the player still gets a row, with zero points and orders.
    own->points = player->guildEventData ? player->guildEventData->points : 0;
    own->orders = player->guildEventData ? player->guildEventData->orders : 0;
    scores.push_back(own);
    const Guild* guild = PlayerGuild();
    if (auto* base = Object()->Get<GuildEventLeaderboardMembersPanelBase>()) {
        base->RefreshMembers(scores, ActiveEvent(), guild ? guild->leagueDescription() : nullptr);
    }
}
