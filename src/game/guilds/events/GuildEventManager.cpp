/*
 * Moves club events through two slots: nextItem, prepared while a window is open, and activeItem,
 * which the player has joined. StartGuildEventManager fills them once; from then on the expiry
 * wait and the next-start wait lead back to CreateNextActiveGuildEventItem, which clears the old
 * waits and buildings and prepares what comes next. StartNextActiveGuildEvent moves the prepared
 * item into the active slot and StopActiveGuildEvent empties that slot. Both can be filled at
 * once, when an ended event still waits to be stopped while the next window is already open.
 */
#include "game/guilds/events/GuildEventManager.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/GuildEventScripts.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/actions/CreateMenuGameAction.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/ServerSettings.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatMessage.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingItemLayout.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/FreeSpots.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

constexpr double kSecondsPerDay = 86'400;

// Also false when no player is being viewed.
bool IsOnOwnWorld() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    return viewed && viewed->IsLocal();
}

/// The wanted place when it is free, else the free spot of the unlocked land nearest it: the player may have built
/// where the event's building would stand.
std::optional<FreeSpots::Place> FindPlaceNear(const FreeSpots::Place& wanted, Vec2Int size) {
    const GridPosition at = wanted.position;
    // The distance is the sum of the steps along both axes: for a wanted position (3, 4), the spot
    // (5, 7) scores 2 + 3 = 5.
    return FreeSpots::FindPlace(size, wanted,
                                [at](GridPosition spot) { return std::abs(spot.x - at.x) + std::abs(spot.y - at.y); });
}

}  // namespace

void GuildEventManager::OnCreated() {
    RegisterInstance();
    groupCache = Object()->Add<GuildEventLeaderboardGroupCache>();
    topGuildsCache = Object()->Add<GuildEventTopGuildsCache>();
}

void GuildEventManager::OnDestroyed() {
    RemoveInstance();
    // The item can also be found among the player's items and may outlive this manager, so the
    // subscription must not stay behind on it.
    if (activeItem) {
        activeItem->LevelUpEvent.UnsubscribeAll(this);
    }
}

const std::vector<Ptr<GuildEventDescription>>& GuildEventManager::guildEventDescriptions() const {
    return descriptions.Descriptions();
}

GuildEventDescription* GuildEventManager::GetActiveGuildEventDescription() const {
    return descriptions.FindActive(NowUtc());
}

GuildEventDescription* GuildEventManager::GetNextActiveGuildEvent(DateTime& time) const {
    return descriptions.FindNext(NowUtc(), time);
}

GuildEventDescription* GuildEventManager::GetPrevActiveGuildEvent(DateTime& time) const {
    return descriptions.FindPrevious(NowUtc(), time);
}

GuildEventDescription* GuildEventManager::GetTopGuildsEventDescription(DateTime& startTime) const {
    // A joined event counts until it is stopped, even past its end, and gives its own start time.
    // Only without one does the schedule's previous event answer.
    if (activeItem) {
        startTime = activeItem->StartTime();
        return activeItem->guildEventDescription();
    }
    return GetPrevActiveGuildEvent(startTime);
}

double GuildEventManager::GetTimeUntilNextGuildEvent() const {
    DateTime start;
    if (!GetNextActiveGuildEvent(start)) {
        return std::numeric_limits<double>::max();
    }
    return (start - NowUtc()).TotalSeconds();
}

bool GuildEventManager::IsNextGuildEventComingSoon() const {
    return IsNextGuildEventComingSoon(GetTimeUntilNextGuildEvent());
}

bool GuildEventManager::IsNextGuildEventComingSoon(double timeUntilNextGuildEvent) const {
    DateTime start;
    const GuildEventDescription* next = GetNextActiveGuildEvent(start);
    // The limit is inclusive: with a display duration of 3600, exactly 3600 seconds left already
    // counts as soon. Without a coming event the result is false, whatever time was passed in.
    return next && timeUntilNextGuildEvent <= next->comingSoonDisplayDuration;
}

std::optional<DateTime> GuildEventManager::GetNextGuildEventComingSoonTime() const {
    DateTime start;
    const GuildEventDescription* next = GetNextActiveGuildEvent(start);
    if (!next) {
        return std::nullopt;
    }
    // The same moment at which IsNextGuildEventComingSoon turns true: a start at 12:00 with a
    // duration of 3600 seconds gives 11:00.
    return start.AddSeconds(-next->comingSoonDisplayDuration);
}

GuildEventItem* GuildEventManager::GetActiveGuildEventItem(const LocalPlayer& player) {
    return player.FindItemWithType<GuildEventItem>();
}

GuildEventItem* GuildEventManager::GetDisplayedGuildEventItem() const {
    // The prepared item goes first, because a joined event can still hold its slot after its
    // window has ended.
    if (nextItem) {
        return nextItem;
    }
    return activeItem && !activeItem->IsExpired(NowUtc()) ? activeItem.Get() : nullptr;
}

bool GuildEventManager::IsGuildEventActive() const {
    // An ended event that is still in its slot is not active; CanStopActiveGuildEvent is the test
    // for that state.
    return activeItem && !activeItem->IsExpired(NowUtc());
}

bool GuildEventManager::CanStartNextActiveGuildEvent() const {
    // The active slot must be empty, so an ended event has to be stopped before the next one can
    // start.
    return IsOnOwnWorld() && !activeItem && nextItem;
}

bool GuildEventManager::CanStopActiveGuildEvent() const {
    return IsOnOwnWorld() && activeItem && activeItem->IsExpired(NowUtc());
}

bool GuildEventManager::CanOpenMysteryBoxes() const {
    // Expiry is not tested: rewards already earned can still be opened after the end, until the
    // event is stopped.
    return IsOnOwnWorld() && activeItem && (activeItem->CanClaimSubLevelReward() || activeItem->CanLevelUp());
}

bool GuildEventManager::IsPlayerGuildEligibleForLeaderboard() const {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    return activeItem && guild && activeItem->IsGuildEligibleForLeaderboard(guild->points);
}

int GuildEventManager::GetEligibleForLeaderboardPointsLeft() const {
    const GuildEventDescription* event = activeItem ? activeItem->guildEventDescription() : nullptr;
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    // The result is not cut at zero: a threshold of 500 and a club with 620 points give -120. A
    // missing event or club counts as 0 points.
    return (event ? event->guildGroupEntryPointsThreshold : 0) - (guild ? guild->points : 0);
}

Guild* GuildEventManager::GetCurrentGuildForAnalytics() {
    const GuildManager* guilds = GuildManager::Instance();
    // Null until the club's information has arrived, so analytics callers must accept a missing
    // club.
    return guilds && guilds->HasGotPlayerGuildInfo() ? guilds->PlayerGuild() : nullptr;
}

std::optional<std::string> GuildEventManager::GetActiveEventName() const {
    const GuildEventDescription* event = activeItem ? activeItem->guildEventDescription() : nullptr;
    if (!event) {
        return std::nullopt;
    }
    return Utils::LocalizationUtils::Get(event->Name());
}

std::optional<std::string> GuildEventManager::GetGuildGroupId() {
    return Prefs::GetString(PrefName::GuildGroupEventId);
}

void GuildEventManager::SetGuildGroupId(const std::string& id) {
    // An empty id removes the key instead of storing an empty text. StopActiveGuildEvent and a
    // group answer without an id both clear the group this way.
    if (id.empty()) {
        Prefs::DeleteKey(PrefName::GuildGroupEventId);
    } else {
        Prefs::SetValue(PrefName::GuildGroupEventId, id);
    }
}

std::optional<std::string> GuildEventManager::GetActiveGuildEventLevel() {
    const GuildEventManager* manager = Instance();
    if (!manager) {
        // This preference is written at the start and at each level-up and deleted at the stop, so
        // it can stand in for the item here.
        return Prefs::GetString(PrefName::ActiveGuildEventLevel);
    }
    if (!manager->activeItem) {
        return std::nullopt;
    }
    return std::to_string(manager->activeItem->Level());
}

Ptr<Loots> GuildEventManager::CreateNextActiveGuildEventStartLoots() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!nextItem || !player) {
        // With nothing to start, the caller gets an empty Loots rather than null.
        return Make<Loots>();
    }
    return nextItem->CreateStartGuildEventLoots(*player);
}

Ptr<Loots> GuildEventManager::CreateActiveGuildEventEndLoots() const {
    const GuildEventDescription* event = activeItem ? activeItem->guildEventDescription() : nullptr;
    Ptr<Loots> loots = event && event->endLoot ? event->endLoot->CreateLoots() : nullptr;
    // No event, no end loot and a null roll all come out as an empty Loots.
    return loots ? loots : Make<Loots>();
}

void GuildEventManager::StartGuildEventManager() {
    // Only the first call gets past this; a second one would subscribe to the level-up and queue
    // the menu again.
    if (std::exchange(started, true)) {
        return;
    }
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!viewed) {
        return;
    }
    // Taken from the viewed player, so in a friend's town the getters answer for the friend's
    // event.
    activeItem = GetActiveGuildEventItem(*viewed);
    if (!IsOnOwnWorld()) {
        // A friend's event is only shown.
        return;
    }
    if (activeItem) {
        // An item loaded with the player has not been through StartNextActiveGuildEvent, so it is
        // subscribed here.
        activeItem->LevelUpEvent.Subscribe(this, &GuildEventManager::OnLevelUp);
        // Rewards left unclaimed bring their menu up again. This comes before the expiry test, so
        // an ended event offers them too.
        if (CanOpenMysteryBoxes()) {
            if (GameActionQueue* queue = GameActionQueue::Instance()) {
                queue->QueueAction(Make<CreateMenuGameActionDescription>(Template(MYSTERY_BOX_MENU)));
            }
        }
        // A running event only needs its wait. Going on to CreateNextActiveGuildEventItem would
        // take its buildings out of town.
        if (!activeItem->IsExpired(NowUtc())) {
            StartExpiryWait(*activeItem);
            return;
        }
    }
    // Reached with no joined event or with an ended one; for the latter the call also queues the
    // ending.
    CreateNextActiveGuildEventItem();
}

// Buildings are looked up through their items, so they are destroyed first and the items removed
// afterwards.
void GuildEventManager::RemoveEventBuildings(GuildEventItem& item) {
    const std::vector<Ptr<Item::BaseItem>>* own = item.Items();
    if (own) {
        BuildingManager* buildings = BuildingManager::Instance();
        for (Item::BaseItem* eventItem : *own) {
            if (!As<Item::BuildingItem>(eventItem) || !buildings) {
                continue;
            }
            if (Building* building = buildings->GetBuildingWithBuildingItem(eventItem)) {
                Destroy(building->Object());
            }
        }
    }
    item.RemoveItems();
}

void GuildEventManager::PlaceEventBuildings(GuildEventItem& item) {
    const std::vector<Ptr<Item::BaseItem>>* own = item.Items();
    LayoutManager* layouts = LayoutManager::Instance();
    if (!own || !layouts || !GameGrid::Instance()) {
        return;
    }
    const int layoutId = layouts->ActiveLayoutId();
    for (Item::BaseItem* eventItem : *own) {
        auto* building = As<Item::BuildingItem>(eventItem);
        if (!building) {
            continue;
        }
        // The place saved for the active layout is preferred, then the default layout's, then a
        // default Place. FindPlaceNear treats it as a wish and moves off it if it is taken.
        const BuildingItemLayout* layout = building->GetLayout(layoutId);
        if (!layout) {
            layout = building->GetDefaultLayout();
        }
        const FreeSpots::Place wanted =
            layout ? FreeSpots::Place{layout->gridPosition, layout->facing} : FreeSpots::Place{};
        FreeSpots::PutOnMap(*building, FindPlaceNear(wanted, building->GetBuildingItemDescription()->Size()));
    }
}

// Can be run again at any point of the cycle: it first undoes the waits, notices, buildings and
// unstarted item of the previous round, then fills nextItem or waits for the next start. The
// active slot itself is left alone.
void GuildEventManager::CreateNextActiveGuildEventItem() {
    expiryWait.Stop();
    nextStartWait.Stop();
    // The list is emptied before its tasks are stopped, so the notices of the next window go into
    // a fresh one.
    for (TaskHandle& notice : std::exchange(chatNotices, {})) {
        notice.Stop();
    }
    // A joined event loses its items and buildings here, but its GuildEventItem stays in the slot
    // until StopActiveGuildEvent.
    if (activeItem) {
        RemoveEventBuildings(*activeItem);
    }
    if (nextItem) {
        RemoveEventBuildings(*nextItem);
    }
    nextItem = nullptr;
    if (GuildEventDescription* active = GetActiveGuildEventDescription()) {
        nextItem = active->CreateGuildEventItem();
        nextItem->SetStartTime(NowUtc());
    }
    if (nextItem && IsOnOwnWorld()) {
        nextItem->CreateItems();
        PlaceEventBuildings(*nextItem);
        // Fired once the items exist and have been placed, so listeners can look them up.
        NextActiveGuildEventCreatedEvent.Fire();
        StartExpiryWait(*nextItem);
    } else {
        nextItem = nullptr;
        // Also fires at launch when no window is open, not just when an event has run out.
        ActiveGuildEventExpiredEvent.Fire();
        StartNextStartWait();
    }
    // Independent of the branch above: an ended event gets its ending queued even if the next item
    // is already prepared.
    if (CanStopActiveGuildEvent()) {
        if (GameActionQueue* queue = GameActionQueue::Instance()) {
            queue->QueueAction(Make<ShowGuildEventEndGameActionDescription>());
        }
    }
}

void GuildEventManager::StartExpiryWait(GuildEventItem& item) {
    const std::optional<DateTime> end = item.GetExpireTime();
    // An event without an end gets neither a wait nor chat notices.
    if (!end) {
        return;
    }
    expiryWait.Stop();
    expiryWait = StartTask(WaitForExpiry(&item, *end));
    if (IsOnOwnWorld()) {
        const GuildEventDescription* event = item.guildEventDescription();
        const std::string name = event ? event->Name() : "";
        // The first notice is due 86,400 seconds before the end: an event ending on Friday at
        // 10:00 is announced on Thursday at 10:00.
        chatNotices.push_back(StartTask(ChatNotice("GuildEventEndSoonChat", end->AddSeconds(-kSecondsPerDay), name)));
        chatNotices.push_back(StartTask(ChatNotice("GuildEventEndedChat", *end, name)));
    }
}

// The unnamed Ptr does nothing but hold the item while the task waits. The end is a copy, so a
// changed end takes effect only through a new StartExpiryWait.
Task GuildEventManager::WaitForExpiry(Ptr<GuildEventItem> /*item*/, DateTime end) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(end);
    // This task is not to be stopped from within.
    expiryWait = TaskHandle();
    CreateNextActiveGuildEventItem();
}

void GuildEventManager::StartNextStartWait() {
    DateTime start;
    const GuildEventDescription* next = GetNextActiveGuildEvent(start);
    // With no event ahead no wait is set, and the cycle rests until CreateNextActiveGuildEventItem
    // is called again.
    if (!next) {
        return;
    }
    nextStartWait = StartTask(WaitForNextStart(start));
    if (IsOnOwnWorld()) {
        chatNotices.push_back(
            StartTask(ChatNotice("GuildEventStartSoonChat", start.AddSeconds(-kSecondsPerDay), next->Name())));
        chatNotices.push_back(StartTask(ChatNotice("GuildEventStartedChat", start, next->Name())));
    }
}

Task GuildEventManager::WaitForNextStart(DateTime start) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(start);
    // The handle is dropped first because the next call stops nextStartWait, which would otherwise
    // be this very task.
    nextStartWait = TaskHandle();
    CreateNextActiveGuildEventItem();
}

// The texts are taken by value because the task outlives the caller's strings while it waits.
Task GuildEventManager::ChatNotice(std::string textKey, DateTime time, std::string eventName) {
    // A notice already due is posted at once but keeps its due time: with 5 hours left until the
    // end, the day-before notice appears now, dated 19 hours back.
    if (NowUtc() < time) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    }
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->AddLocalMessage(textKey, time, ChatMessageType::GUILD_EVENT, ChatTextMap{{"event", eventName}});
    }
}

void GuildEventManager::StartNextActiveGuildEvent() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!nextItem || activeItem || !player || !IsOnOwnWorld()) {
        return;
    }
    // The expiry wait was set when the item was prepared and simply runs on, so none is started
    // here.
    activeItem = std::exchange(nextItem, nullptr);
    // Subscribed before StartGuildEvent, so a level-up during the start would not be missed.
    activeItem->LevelUpEvent.Subscribe(this, &GuildEventManager::OnLevelUp);
    Prefs::SetValue(PrefName::ActiveGuildEventLevel, std::to_string(activeItem->Level()));
    activeItem->StartGuildEvent(*player, NowUtc(), GetCurrentGuildForAnalytics(), groupCache.Get());
    GuildEventStartedEvent.Fire();
}

void GuildEventManager::OnLevelUp() {
    if (activeItem) {
        // Stored before the event is passed on, so listeners find the preference up to date.
        Prefs::SetValue(PrefName::ActiveGuildEventLevel, std::to_string(activeItem->Level()));
    }
    GuildEventLevelUpEvent.Fire();
}

// Does not test for expiry; callers ask CanStopActiveGuildEvent for that. The prepared item and
// the waits are left as they are.
void GuildEventManager::StopActiveGuildEvent() {
    if (!activeItem) {
        return;
    }
    activeItem->LevelUpEvent.UnsubscribeAll(this);
    // The slot is emptied first, so code run by the stop already sees no active event, while the
    // local Ptr holds the item until the method returns.
    const Ptr<GuildEventItem> item = std::exchange(activeItem, nullptr);
    item->StopGuildEvent(NowUtc(), GetCurrentGuildForAnalytics());
    Prefs::DeleteKey(PrefName::ActiveGuildEventLevel);
    SetGuildGroupId("");
    if (GuildEventOrdersManager* orders = GuildEventOrdersManager::Instance()) {
        orders->RemoveAllOrders();
    }
    // Fired last, when the slot, both preferences and the orders are cleared, so listeners see the
    // finished state.
    GuildEventStoppedEvent.Fire();
}

void GuildEventManager::TryRefreshPlayerGuildInLeaderboard() {
    GuildManager* guilds = GuildManager::Instance();
    // A request already under way is not doubled.
    if (!guilds || guilds->IsGettingPlayerGuildInfo()) {
        return;
    }
    // Shares the poll period of the group cache: with a period of 60, a call after 59 does nothing
    // and one after 60 asks again.
    if (guilds->GetTimeSinceLastGetPlayerGuildInfo() >= ServerSettings().pollGuildGroupDuration) {
        guilds->GetPlayerGuildInfo();
    }
}
