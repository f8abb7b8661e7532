/*
 * Finds the running, next and past event by the clock, starts and stops the local player's item,
 * shows or hides the board and fetches the scores. On start it places the board, then takes up an
 * item the player already holds, to queue its stop or wait for its expiry, or queues a new start.
 * activeCommunityEventItem is the shared state that decides whether an event can start, stop or be
 * asked about. Scores go from the service through ReadScores to OnScores, which fills a one-entry
 * cache and fires GetCommunityEventScoresEvent. OnCreated sets the service, without which score
 * requests are dropped.
 */
#include "game/events/community/CommunityEventManager.h"

#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/events/community/CommunityEventBuilding.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventScripts.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/ServerSettings.h"
#include "game/server/ServiceFactories.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

/// None when the text is no answer.
Ptr<CommunityEventScoresResponseNode> ParseScores(const std::string& text) {
    // A request without a result arrives here as an empty text too, since the service passes "" in
    // its place.
    if (text.empty()) {
        Log::Warning("The community event's scores answer is empty");
        return nullptr;
    }
    Ptr<CommunityEventScoresResponseNode> answer;
    try {
        answer = Utils::JsonNode::Create<CommunityEventScoresResponseNode>(text);
    } catch (const DataError& failure) {
        Log::Warning("The community event's scores cannot be read: {}", failure.what());
        return nullptr;
    }
    // An error alone is a valid answer, and so are scores alone. The text is turned down when both
    // are absent.
    if (!answer->error && answer->scores.IsNull()) {
        Log::Warning("The community event's scores answer has neither scores nor an error");
        return nullptr;
    }
    return answer;
}

/// Contributions that no player could have made are left out of the list.
void DropImpossibleScores(CommunityEventScoresResponseNode& answer) {
    // The size is taken before the erase so that the warning can give the difference: 5 entries
    // with one null and one of -3 points leave 3, and 2 are reported. An entry of 0 points stays.
    const auto before = answer.scores.size();
    std::erase_if(answer.scores, [](const FriendNode* score) { return !score || score->communityEventPoints < 0; });
    if (answer.scores.size() != before) {
        Log::Warning("The community event's scores had {} impossible entries, which are left out",
                     before - answer.scores.size());
    }
}

}  // namespace

// The result is never null, which OnScores relies on when it reads node->error unchecked. A
// failure of any kind is folded into that field, so the caller has one place to look.
Ptr<CommunityEventScoresResponseNode> CommunityEventService::ReadScores(const std::string& text,
                                                                        ServerErrorNode* error) {
    Ptr<CommunityEventScoresResponseNode> answer = ParseScores(text);
    if (!answer) {
        // The server failed: the town's score is unknown, not 0.
        answer = Make<CommunityEventScoresResponseNode>();
        // The request's own error is kept when there is one. Otherwise a blank error is made,
        // because an answer without any would pass in OnScores as a good one and be cached with a
        // global score nobody sent.
        answer->error = error ? Ptr<ServerErrorNode>(error) : Make<ServerErrorNode>();
    } else if (!answer->error && error) {
        // An error inside the answer wins over the one that came with the request, which just
        // fills the gap.
        answer->error = error;
    }
    if (answer->globalScore < 0) {
        Log::Warning("The community event's global score {} is below 0: it counts as 0", answer->globalScore);
        answer->globalScore = 0;
    }
    DropImpossibleScores(*answer);
    return answer;
}

void CommunityEventService::GetCommunityEventScores(int eventId, std::int64_t startTime, ScoresCallback onScores) {
    // The callback is moved into the request and runs when the server has answered, so the caller
    // gets its scores later and not as a return value.
    const auto request =
        Make<CommunityEventRequest>("GetCommunityEventScores", NowUtc(),
                                    [onScores = std::move(onScores)](ServerRequest& answered, ServerErrorNode* error) {
                                        onScores(ReadScores(answered.Result().value_or(""), error));
                                        // A feature's error never makes the game reload.
                                        return true;
                                    });
    request->SetParameter("eventId", eventId);
    request->SetParameter("startTime", startTime);
    ServerManager::Instance()->SafelyAddRequest(request);
}

void CommunityEventManager::OnCreated() {
    RegisterInstance();
    // A registered factory takes precedence over the service that asks the game server. SetService
    // can still replace either one afterwards.
    if (const auto& made = ServiceFactories::Get().communityEvent) {
        service = made();
    } else {
        service = Make<CommunityEventService>();
    }
}

void CommunityEventManager::OnDestroyed() {
    RemoveInstance();
}

void CommunityEventManager::OnStarted() {
    CreateCommunityEventBuilding();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    LocalPlayer* player = MainController::GetLocalPlayer();
    // In another player's town the board is still shown and hidden by the calendar, but no item is
    // taken up, so nothing is started or stopped there.
    if (!player || viewed != player) {
        StartTask(ShowBuildingWhileAnEventRuns());
        return;
    }
    activeCommunityEventItem = player->FindItemWithType<CommunityEventItem>();
    if (activeCommunityEventItem) {
        // The event may have ended while the game was closed. Such an item goes straight to its
        // stop, and a running one gets a task that waits for its end.
        if (activeCommunityEventItem->IsExpired(NowUtc())) {
            QueueToStopCommunityEvent();
        } else {
            expiryWait = StartTask(WaitForExpiry());
        }
    } else if (ShouldAutoStartCommunityEvent()) {
        QueueStartCommunityEvent();
    }
    StartTask(ShowBuildingWhileAnEventRuns());
}

void CommunityEventManager::CreateCommunityEventBuilding() {
    auto* description =
        DescriptionDatabase::FindDescription<BuildingItemDescription>(ZarvoConstants::COMMUNITY_EVENT_BUILDING_ID);
    LayoutManager* layouts = LayoutManager::Instance();
    // Without a description, a layout manager or a grid there is no board. communityEventBuilding
    // then stays empty, and RefreshBuildingVisibility returns at once.
    if (!description || !layouts || !GameGrid::Instance()) {
        return;
    }
    // The item is nobody's to keep: the board is placed anew at every start.
    const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
    // The owner is the player being viewed, who need not be the local one.
    item->SetOwner(MainController::GetCurrentlyViewedPlayer());
    Building* building = item->CreateBuildingOnMap(/*updatePathFinding=*/true, layouts->ActiveLayoutId());
    communityEventBuilding = building ? building->Object()->GetInChildren<CommunityEventBuilding>() : nullptr;
    if (building) {
        // The board begins hidden. The first RefreshBuildingVisibility that finds a reason to show
        // it therefore sees a change and also calls RefreshBuilding.
        building->Object()->SetActive(false);
    }
}

void CommunityEventManager::RefreshBuildingVisibility() {
    if (!communityEventBuilding) {
        return;
    }
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    // An item still held keeps the board up after the event's end, so that its player can still
    // get to the rewards.
    const bool rewardsWait = viewed && viewed->FindItemWithType<CommunityEventItem>();
    const bool shown = rewardsWait || GetActiveCommunityEventDescription();
    SceneObject* object = communityEventBuilding->Object();
    // Leaving here when nothing changes keeps RefreshBuilding to the moment the board goes from
    // hidden to shown, however often this method is called.
    if (object->IsActiveSelf() == shown) {
        return;
    }
    object->SetActive(shown);
    if (shown) {
        communityEventBuilding->RefreshBuilding();
    }
}

Task CommunityEventManager::ShowBuildingWhileAnEventRuns() {
    while (true) {
        RefreshBuildingVisibility();
        const CommunityEventDescription* active = GetActiveCommunityEventDescription();
        // The next moment the calendar can change the board: the end of the running event or, with
        // none running, the start of the next. If one runs until 18:00 and the next starts on
        // Monday at 09:00, the task wakes at 18:00, refreshes, and then sleeps until Monday.
        const std::optional<DateTime> change =
            active ? active->times->GetActiveEndDateTime(NowUtc()) : GetNextCommunityEventStartTime();
        // With no further change known the task ends. StartCommunityEvent and
        // StopActiveCommunityEvent still refresh the board themselves.
        if (!change) {
            co_return;
        }
        co_await DateTimeManager::WaitUntilDateTimeUtc(*change);
    }
}

void CommunityEventManager::QueueStartCommunityEvent() {
    // A start action already waiting in the queue is enough, so asking twice does not add a second
    // one.
    if (GameActionQueue* queue = GameActionQueue::Instance();
        queue && !queue->HasActionTypeInQueue<StartCommunityEventGameActionDescription>()) {
        queue->QueueAction(Make<StartCommunityEventGameActionDescription>());
    }
}

const std::vector<Ptr<CommunityEventDescription>>& CommunityEventManager::Descriptions() const {
    // The descriptions are looked up on first use and kept. The optional tells "not looked up yet"
    // from "looked up and none found", so an empty result is not searched for again.
    if (!communityEventDescriptions) {
        communityEventDescriptions = DescriptionDatabase::FindDescriptions<CommunityEventDescription>();
    }
    return *communityEventDescriptions;
}

CommunityEventDescription* CommunityEventManager::GetActiveCommunityEventDescription() const {
    const DateTime now = NowUtc();
    for (CommunityEventDescription* description : Descriptions()) {
        // If two events overlap, the one that comes first in the list counts as active.
        if (description->times && description->times->GetActiveTime(now)) {
            return description;
        }
    }
    return nullptr;
}

CommunityEventDescription* CommunityEventManager::GetNextActiveCommunityEvent() const {
    const DateTime now = NowUtc();
    CommunityEventDescription* next = nullptr;
    DateTime earliest = DateTime::Max();
    for (CommunityEventDescription* description : Descriptions()) {
        const std::optional<DateTime> start =
            description->times ? description->times->GetUpcomingStartDateTime(now) : std::nullopt;
        // The first start found is taken whatever its value, and later ones must be strictly
        // earlier. With starts on the 10th, the 5th and again the 5th, the second description
        // wins.
        if (start && (!next || *start < earliest)) {
            next = description;
            earliest = *start;
        }
    }
    return next;
}

std::optional<DateTime> CommunityEventManager::GetNextCommunityEventStartTime() const {
    const CommunityEventDescription* next = GetNextActiveCommunityEvent();
    // times needs no check here, since a description without it has no start and cannot have been
    // picked.
    return next ? next->times->GetUpcomingStartDateTime(NowUtc()) : std::nullopt;
}

CommunityEventDescription* CommunityEventManager::GetPrevActiveCommunityEvent() const {
    const DateTime now = NowUtc();
    CommunityEventDescription* previous = nullptr;
    DateTime latest = DateTime::UnixEpoch();
    for (CommunityEventDescription* description : Descriptions()) {
        const std::optional<DateTime> start =
            description->times ? description->times->GetPrevStartDateTime(now) : std::nullopt;
        // The mirror of the search for the next event: the latest past start wins, and on a tie
        // the description nearer the front of the list.
        if (start && (!previous || *start > latest)) {
            previous = description;
            latest = *start;
        }
    }
    return previous;
}

std::optional<DateTime> CommunityEventManager::GetPreviousCommunityEventStartTime() const {
    const CommunityEventDescription* previous = GetPrevActiveCommunityEvent();
    return previous ? previous->times->GetPrevStartDateTime(NowUtc()) : std::nullopt;
}

std::optional<double> CommunityEventManager::GetTimeUntilNextCommunityEvent() const {
    const std::optional<DateTime> start = GetNextCommunityEventStartTime();
    return start ? std::optional((*start - NowUtc()).TotalSeconds()) : std::nullopt;
}

bool CommunityEventManager::IsNextCommunityEventComingSoon() const {
    const std::optional<double> seconds = GetTimeUntilNextCommunityEvent();
    // No known next event counts as not soon. The limit of 172,800 seconds is 48 hours and is
    // itself included: 172,800 is soon, 172,801 is not.
    return seconds && IsNextCommunityEventComingSoon(*seconds);
}

DateTime CommunityEventManager::GetComingSoonTimeFromActiveTime(DateTime activeTime) {
    // The moment the 48 hours begin: a start on the 10th at 12:00 gives the 8th at 12:00.
    return activeTime - TimeSpan::FromSeconds(COMMUNITY_EVENT_COMING_SOON_TIME);
}

bool CommunityEventManager::IsUnlocked() const {
    const auto* building =
        DescriptionDatabase::FindDescription<BuildingItemDescription>(ZarvoConstants::COMMUNITY_EVENT_BUILDING_ID);
    const auto* component =
        building ? building->GetItemComponentDescription<CommunityEventBuildingDescription>() : nullptr;
    // A building that is missing, or has no such component, sets no requirements and so counts as
    // unlocked.
    return !component || component->IsUnlockedFor(MainController::GetCurrentlyViewedPlayer());
}

bool CommunityEventManager::CanStartCommunityEvent() const {
    // An item whose event has expired still blocks a new start until StopActiveCommunityEvent lets
    // it go.
    return !activeCommunityEventItem && IsUnlocked() && GetActiveCommunityEventDescription();
}

bool CommunityEventManager::ShouldAutoStartCommunityEvent() const {
    if (!CanStartCommunityEvent()) {
        return false;
    }
    const std::optional<DateTime> end = GetActiveCommunityEventDescription()->times->GetActiveEndDateTime(NowUtc());
    // More than 300 seconds must be left: 301 starts the event, 300 does not. An event without a
    // known end is not started automatically. The limit holds for the automatic start and is not
    // checked by StartCommunityEvent.
    return end && (*end - NowUtc()).TotalSeconds() > COMMUNITY_EVENT_AUTO_START_THRESHOLD;
}

void CommunityEventManager::StartCommunityEvent() {
    CommunityEventDescription* description = GetActiveCommunityEventDescription();
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Just the running event and the local player are checked here. Whether the board is unlocked,
    // or an item is already held, is for CanStartCommunityEvent to tell beforehand.
    if (!description || !player) {
        return;
    }
    activeCommunityEventItem = As<CommunityEventItem>(description->CreateCommunityEventItem());
    activeCommunityEventItem->StartCommunityEvent(*player, NowUtc());
    // Must follow the assignment above, because WaitForExpiry reads activeCommunityEventItem to
    // learn the end.
    expiryWait = StartTask(WaitForExpiry());
    RefreshBuildingVisibility();
}

bool CommunityEventManager::CanStopActiveCommunityEvent() const {
    return activeCommunityEventItem && activeCommunityEventItem->IsExpired(NowUtc());
}

void CommunityEventManager::StopActiveCommunityEvent(long long globalScore, std::optional<LootRewards>& rewards) {
    // Cleared first, so that a call without an active item hands back none and not what the
    // caller's variable held before.
    rewards.reset();
    if (activeCommunityEventItem) {
        activeCommunityEventItem->StopCommunityEvent(globalScore, rewards);
        activeCommunityEventItem = nullptr;
    }
    // Comes last, as the board may have been up just for the item that has now been stopped.
    RefreshBuildingVisibility();
}

Task CommunityEventManager::WaitForExpiry() {
    const Ptr<CommunityEventItem> item = activeCommunityEventItem;
    const std::optional<DateTime> end = item ? item->GetExpireTime() : std::nullopt;
    if (!end) {
        co_return;
    }
    // An end already past skips the wait and goes straight to the stop.
    if (*end > NowUtc()) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*end);
    }
    QueueToStopCommunityEvent();
}

void CommunityEventManager::QueueToStopCommunityEvent() {
    if (!activeCommunityEventItem) {
        return;
    }
    // A single point is enough to end the event through the queue. The item stays active
    // meanwhile, so no new event can start before the stop has run.
    if (activeCommunityEventItem->HasReachedBadgePoints() || activeCommunityEventItem->GetCumulativePoints() > 0) {
        if (GameActionQueue* queue = GameActionQueue::Instance();
            queue && !queue->HasActionTypeInQueue<StopCommunityEventGameActionDescription>()) {
            queue->QueueAction(Make<StopCommunityEventGameActionDescription>());
        }
        return;
    }
    // The player never earned a point: the event ends without a word.
    std::optional<LootRewards> rewards;
    // No score is asked for on this path, so 0 is passed, and the item is let go at once.
    StopActiveCommunityEvent(0, rewards);
}

void CommunityEventManager::GetCommunityEventScores(CommunityEventDescription* description, DateTime startTime) {
    if (!description || !service) {
        return;
    }
    // Held by the callback so that the description is still there when the answer comes. The
    // manager may be gone by then, which is why the callback checks self.
    const Ptr<CommunityEventDescription> asked = description;
    service->GetCommunityEventScores(
        description->id, Utils::JsonSaveUtils::WriteDateTime(startTime),
        [self = Ref<CommunityEventManager>(this), asked, startTime](Ptr<CommunityEventScoresResponseNode> node) {
            if (self) {
                self->OnScores(asked, startTime, node);
            }
        });
}

void CommunityEventManager::GetActiveCommunityEventScores() {
    // Without an item no request is made, and GetCommunityEventScoresEvent does not fire.
    if (activeCommunityEventItem) {
        GetCommunityEventScores(activeCommunityEventItem->communityEventDescription(),
                                activeCommunityEventItem->StartTime());
    }
}

void CommunityEventManager::OnScores(CommunityEventDescription* description, DateTime startTime,
                                     const Ptr<CommunityEventScoresResponseNode>& node) {
    // A failure leaves the cache as it was: the last good scores remain readable, and their age
    // keeps counting from the last good answer.
    if (node->error) {
        GetCommunityEventScoresEvent.Fire(nullptr, node->error);
        return;
    }
    if (!scoresCache) {
        scoresCache = Make<CommunityEventScores>();
    }
    // All fields are set before the event fires, since its listeners receive the cache object
    // itself. An answer for another event or start overwrites the entry.
    scoresCache->communityEventDescription = description;
    scoresCache->startTime = startTime;
    scoresCache->node = node;
    scoresCache->lastUpdatedTime = NowUtc();
    GetCommunityEventScoresEvent.Fire(scoresCache, nullptr);
}

bool CommunityEventManager::IsCachedCommunityEventScores(const CommunityEventDescription* description,
                                                         DateTime startTime) const {
    // The start is compared as well as the description, because one description can have several
    // starts, and the scores of an earlier run must not pass for those of this one.
    return scoresCache && description && scoresCache->communityEventDescription == description &&
           scoresCache->startTime == startTime;
}

CommunityEventScores* CommunityEventManager::GetCachedCommunityEventScores(const CommunityEventDescription* description,
                                                                           DateTime startTime) const {
    return IsCachedCommunityEventScores(description, startTime) ? scoresCache.Get() : nullptr;
}

CommunityEventScores* CommunityEventManager::GetCachedActiveCommunityEventScores() const {
    return activeCommunityEventItem
               ? GetCachedCommunityEventScores(activeCommunityEventItem->communityEventDescription(),
                                               activeCommunityEventItem->StartTime())
               : nullptr;
}

bool CommunityEventManager::ShouldRefreshCommunityEventScores(const CommunityEventDescription* description,
                                                              DateTime startTime) const {
    // This check also makes sure that scoresCache is set before its time is read below.
    if (!IsCachedCommunityEventScores(description, startTime)) {
        return true;
    }
    // The age limit itself counts as too old: with a setting of 60, scores 59 seconds old are kept
    // and those of 60 are due for a refresh.
    return (NowUtc() - scoresCache->lastUpdatedTime).TotalSeconds() >=
           ServerSettings().pollCommunityEventScoresDuration;
}
