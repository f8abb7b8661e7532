#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class CommunityEventDescription;
class CommunityEventItem;
class CommunityEventScoresResponseNode;
class ServerErrorNode;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The scores of one community event, as last heard from the server.
class CommunityEventScoresCache : public Managed {
public:
    Ptr<CommunityEventDescription> communityEventDescription;
    DateTime startTime = DateTime::UnixEpoch();
    Ptr<CommunityEventScoresResponseNode> node;
    DateTime lastUpdatedTime = DateTime::UnixEpoch();
};

/// Asks the server for a community event's scores.
class CommunityEventService : public Managed {
public:
    using ScoresCallback = std::function<void(Ptr<CommunityEventScoresResponseNode>)>;

    virtual ~CommunityEventService() = default;
    virtual void GetCommunityEventScores(int eventId, std::int64_t startTime, ScoresCallback onScores);
};

/// Runs the community event for the local player: which event is active, next or past, the start and the stop of
/// the player's part in it, the building in the town and a one-entry cache of the event's scores.
class CommunityEventManager : public Utils::SingletonBehaviour<CommunityEventManager> {
public:
    static constexpr int COMING_SOON_SECONDS = 172'800;
    static constexpr int AUTO_START_MIN_SECONDS_LEFT = 300;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // The calendar.

    CommunityEventDescription* GetActiveCommunityEventDescription() const;
    CommunityEventDescription* GetNextCommunityEventDescription() const;
    std::optional<DateTime> GetNextCommunityEventStartTime() const;
    CommunityEventDescription* GetPreviousCommunityEventDescription() const;
    std::optional<DateTime> GetPreviousCommunityEventStartTime() const;
    std::optional<double> GetSecondsToNextCommunityEvent() const;
    bool IsNextCommunityEventComingSoon() const;
    static bool IsNextCommunityEventComingSoon(double seconds) { return seconds <= COMING_SOON_SECONDS; }
    static DateTime GetComingSoonTimeFromActiveTime(DateTime activeTime);

    // The player's event.

    bool IsUnlocked() const;
    bool CanStartCommunityEvent() const;
    bool ShouldAutoStartCommunityEvent() const;
    void StartCommunityEvent();
    bool CanStopActiveCommunityEvent() const;
    void StopActiveCommunityEvent(long long globalScore, std::optional<LootRewards>& rewards);

    // The scores.

    void GetCommunityEventScores(CommunityEventDescription* description, DateTime startTime);
    void GetActiveCommunityEventScores();
    bool IsCachedCommunityEventScores(const CommunityEventDescription* description, DateTime startTime) const;
    CommunityEventScoresCache* GetCachedCommunityEventScores(const CommunityEventDescription* description,
                                                             DateTime startTime) const;
    CommunityEventScoresCache* GetCachedActiveCommunityEventScores() const;
    bool ShouldRefreshCommunityEventScores(const CommunityEventDescription* description, DateTime startTime) const;

    /// For a test or the offline tools.
    void SetService(Ptr<CommunityEventService> service) { communityEventService = std::move(service); }

    /// The cache, or none with the server's error.
    Event<CommunityEventScoresCache*, ServerErrorNode*> GetCommunityEventScoresEvent;

    Ptr<CommunityEventItem> activeCommunityEventItem;

private:
    const std::vector<Ptr<CommunityEventDescription>>& Descriptions() const;
    void QueueToStopCommunityEvent();
    void OnScores(CommunityEventDescription* description, DateTime startTime,
                  const Ptr<CommunityEventScoresResponseNode>& node);
    Task WaitForExpiry();

    Ptr<CommunityEventService> communityEventService;
    Ptr<CommunityEventScoresCache> cache;
    TaskHandle expiryWait;
    bool stopWhenScored = false;
    mutable std::optional<std::vector<Ptr<CommunityEventDescription>>> descriptions;
};
