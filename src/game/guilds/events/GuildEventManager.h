#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/time/TimedDescriptions.h"

class Guild;
class GuildEventDescription;
class GuildEventItem;
class GuildEventLeaderboardGroupCache;
class GuildEventTopGuildsCache;
class LocalPlayer;
class Loots;

/// Runs the club events of the player's own town: which window is open, the item made ahead of the player's start
/// with its buildings in town, the start, the wait for the end, the end through script 300024 and its menu, and the
/// next one. On a friend's town it starts, stops and opens nothing.
///  - An item that the player never started is replaced at its window's end.
///  - Two preferences outlive the manager: the club's group and the running event's level.
class GuildEventManager : public Utils::SingletonBehaviour<GuildEventManager> {
public:
    static constexpr const char* MYSTERY_BOX_MENU = "UI/Menu/GuildEventMysteryBoxMenu";

    void OnCreated() override;
    void OnDestroyed() override;

    // The windows.

    const std::vector<Ptr<GuildEventDescription>>& guildEventDescriptions() const;
    GuildEventDescription* GetActiveGuildEventDescription() const;
    /// The earliest upcoming start, the first listed on a tie; null and the largest date when none.
    GuildEventDescription* GetNextActiveGuildEvent(DateTime& time) const;
    GuildEventDescription* GetPrevActiveGuildEvent(DateTime& time) const;
    GuildEventDescription* GetTopGuildsEventDescription(DateTime& startTime) const;
    /// The largest double when no event comes.
    double GetTimeUntilNextGuildEvent() const;
    bool IsNextGuildEventComingSoon() const;
    bool IsNextGuildEventComingSoon(double timeUntilNextGuildEvent) const;
    std::optional<DateTime> GetNextGuildEventComingSoonTime() const;

    // The state.

    GuildEventItem* activeGuildEventItem() const { return activeItem; }
    GuildEventItem* nextActiveGuildEventItem() const { return nextItem; }
    GuildEventLeaderboardGroupCache* leaderboardGroupCache() const { return groupCache; }
    GuildEventTopGuildsCache* leaderboardTopGuildsCache() const { return topGuildsCache; }
    static GuildEventItem* GetActiveGuildEventItem(const LocalPlayer& player);
    GuildEventItem* GetDisplayedGuildEventItem() const;
    bool IsGuildEventActive() const;
    bool CanStartNextActiveGuildEvent() const;
    bool CanStopActiveGuildEvent() const;
    bool CanOpenMysteryBoxes() const;
    bool IsPlayerGuildEligibleForLeaderboard() const;
    int GetEligibleForLeaderboardPointsLeft() const;
    static Guild* GetCurrentGuildForAnalytics();
    std::optional<std::string> GetActiveEventName() const;

    static std::optional<std::string> GetGuildGroupId();
    static void SetGuildGroupId(const std::string& id);
    /// Without a manager, the stored level; with one, the running event's, or none.
    static std::optional<std::string> GetActiveGuildEventLevel();

    /// Each a roll of its own, beside the one that the start or the stop pays.
    Ptr<Loots> CreateNextActiveGuildEventStartLoots() const;
    Ptr<Loots> CreateActiveGuildEventEndLoots() const;

    // The life of an event.

    void StartGuildEventManager();
    void StartNextActiveGuildEvent();
    void StopActiveGuildEvent();
    void CreateNextActiveGuildEventItem();
    void TryRefreshPlayerGuildInLeaderboard();

    Event<> GuildEventStartedEvent;
    Event<> GuildEventStoppedEvent;
    Event<> NextActiveGuildEventCreatedEvent;
    Event<> ActiveGuildEventExpiredEvent;
    Event<> GuildEventLevelUpEvent;

private:
    void RemoveEventBuildings(GuildEventItem& item);
    void PlaceEventBuildings(GuildEventItem& item);
    void StartExpiryWait(GuildEventItem& item);
    void StartNextStartWait();
    void OnLevelUp();
    Task WaitForExpiry(Ptr<GuildEventItem> item, DateTime end);
    Task WaitForNextStart(DateTime start);
    Task ChatNotice(std::string textKey, DateTime time, std::string eventName);

    TimedDescriptionCache<GuildEventDescription> descriptions;
    Ptr<GuildEventItem> activeItem;
    Ptr<GuildEventItem> nextItem;
    Ref<GuildEventLeaderboardGroupCache> groupCache;
    Ref<GuildEventTopGuildsCache> topGuildsCache;
    TaskHandle expiryWait;
    TaskHandle nextStartWait;
    std::vector<TaskHandle> chatNotices;
    bool started = false;
};
