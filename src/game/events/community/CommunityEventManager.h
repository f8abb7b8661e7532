#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class CommunityEventBuilding;
class CommunityEventDescription;
class CommunityEventItem;
class CommunityEventScoresResponseNode;
class ServerErrorNode;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The scores of one community event, as last heard from the server.
class CommunityEventScores : public Managed {
public:
    Ptr<CommunityEventDescription> communityEventDescription;
    DateTime startTime = DateTime::UnixEpoch();
    Ptr<CommunityEventScoresResponseNode> node;
    DateTime lastUpdatedTime = DateTime::UnixEpoch();
};

/// The server's side of the community event.
class CommunityEventServiceInterface : public Managed {
public:
    using ScoresCallback = std::function<void(Ptr<CommunityEventScoresResponseNode>)>;

    virtual ~CommunityEventServiceInterface() = default;
    /// `startTime` in milliseconds since the epoch. The callback hears every answer, an error included.
    virtual void GetCommunityEventScores(int eventId, std::int64_t startTime, ScoresCallback onScores) = 0;
};

/// Asks the game server for a community event's scores.
class CommunityEventService : public CommunityEventServiceInterface {
public:
    void GetCommunityEventScores(int eventId, std::int64_t startTime, ScoresCallback onScores) override;
    /// The answer's text as the manager hears it. One that cannot be read, or has neither scores nor an error, comes
    /// with an error of its own; a negative global score counts as 0, and entries of negative points are left out.
    static Ptr<CommunityEventScoresResponseNode> ReadScores(const std::string& text, ServerErrorNode* error);
};

/// Runs the community event for the local player: which event is active, next or past, the start and the stop of
/// the player's part in it, the building in the town and a one-entry cache of the event's scores.
class CommunityEventManager : public Utils::SingletonBehaviour<CommunityEventManager> {
public:
    static constexpr int COMMUNITY_EVENT_COMING_SOON_TIME = 172'800;
    static constexpr int COMMUNITY_EVENT_AUTO_START_THRESHOLD = 300;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // The calendar.

    CommunityEventDescription* GetActiveCommunityEventDescription() const;
    bool IsActive() const { return GetActiveCommunityEventDescription() != nullptr; }
    CommunityEventDescription* GetNextActiveCommunityEvent() const;
    std::optional<DateTime> GetNextCommunityEventStartTime() const;
    CommunityEventDescription* GetPrevActiveCommunityEvent() const;
    std::optional<DateTime> GetPreviousCommunityEventStartTime() const;
    std::optional<double> GetTimeUntilNextCommunityEvent() const;
    bool IsNextCommunityEventComingSoon() const;
    static bool IsNextCommunityEventComingSoon(double seconds) { return seconds <= COMMUNITY_EVENT_COMING_SOON_TIME; }
    static DateTime GetComingSoonTimeFromActiveTime(DateTime activeTime);

    // The player's event.

    /// The board's requirements, for the player being viewed.
    bool IsUnlocked() const;
    bool CanStartCommunityEvent() const;
    bool ShouldAutoStartCommunityEvent() const;
    void StartCommunityEvent();
    bool CanStopActiveCommunityEvent() const;
    void StopActiveCommunityEvent(long long globalScore, std::optional<LootRewards>& rewards);
    /// The start tutorial, through the game-action queue.
    void QueueStartCommunityEvent();

    // The scores.

    void GetCommunityEventScores(CommunityEventDescription* description, DateTime startTime);
    void GetActiveCommunityEventScores();
    bool IsCachedCommunityEventScores(const CommunityEventDescription* description, DateTime startTime) const;
    CommunityEventScores* GetCachedCommunityEventScores(const CommunityEventDescription* description,
                                                        DateTime startTime) const;
    CommunityEventScores* GetCachedActiveCommunityEventScores() const;
    bool ShouldRefreshCommunityEventScores(const CommunityEventDescription* description, DateTime startTime) const;

    /// For a test or the offline tools.
    void SetService(Ptr<CommunityEventServiceInterface> service) { this->service = std::move(service); }

    /// The cache, or none with the server's error.
    Event<CommunityEventScores*, ServerErrorNode*> GetCommunityEventScoresEvent;

    Ptr<CommunityEventItem> activeCommunityEventItem;
    /// The board in the town being viewed. It shows while an event runs or the player's rewards of one wait.
    Ref<CommunityEventBuilding> communityEventBuilding;

private:
    const std::vector<Ptr<CommunityEventDescription>>& Descriptions() const;
    void CreateCommunityEventBuilding();
    void RefreshBuildingVisibility();
    Task ShowBuildingWhileAnEventRuns();
    void QueueToStopCommunityEvent();
    void OnScores(CommunityEventDescription* description, DateTime startTime,
                  const Ptr<CommunityEventScoresResponseNode>& node);
    Task WaitForExpiry();

    Ptr<CommunityEventServiceInterface> service;
    Ptr<CommunityEventScores> scoresCache;
    TaskHandle expiryWait;
    mutable std::optional<std::vector<Ptr<CommunityEventDescription>>> communityEventDescriptions;
};
