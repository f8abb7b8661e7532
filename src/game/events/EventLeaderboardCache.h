#pragma once

#include "game/events/LeaderboardCache.h"

class EventGroupResponseNode;

/// The cache of an event's group, whose answer lists the scores of its players.
///  - An answer that carries an error ranks nobody.
class EventLeaderboardCache : public LeaderboardCache {
public:
    /// Null until the first answer.
    EventGroupResponseNode* Response() const;
    /// Whether the answer lists scores: none, an error answer and an empty list do not.
    bool HasScores() const;
    int GetPlayerCount() const;
    /// The local player's dense rank, sorting the kept scores in place; 0 when he is not ranked.
    int GetPlayerRank() const;

    /// The rank that the analytics report: 0 when the player may not be ranked, -1 without a cache or cached scores,
    /// else his dense rank in them.
    static int ReportedRank(bool eligible, const EventLeaderboardCache* cache);
};

/// The cache of an event whose manager `Events` sends the group request, and raises its `getLeaderboardEvent` with the
/// `Answer`. The final class says who may ask and how long the poll period is, and instantiates this in its source.
template <class Events, class Answer>
class EventManagerLeaderboardCache : public EventLeaderboardCache {
public:
    void OnDestroyed() override;

    /// Null until the first answer.
    Answer* TypedResponse() const;

protected:
    void SendRequest() override;

private:
    void StopListening();
    void OnGetLeaderboardEvent(Answer* answer);
};

template <class Events, class Answer>
void EventManagerLeaderboardCache<Events, Answer>::OnDestroyed() {
    StopListening();
}

template <class Events, class Answer>
Answer* EventManagerLeaderboardCache<Events, Answer>::TypedResponse() const {
    return As<Answer>(Response());
}

template <class Events, class Answer>
void EventManagerLeaderboardCache<Events, Answer>::SendRequest() {
    Events* events = Events::Instance();
    events->getLeaderboardEvent.Subscribe(this, &EventManagerLeaderboardCache::OnGetLeaderboardEvent);
    events->GetLeaderboard();
}

template <class Events, class Answer>
void EventManagerLeaderboardCache<Events, Answer>::StopListening() {
    if (Events* events = Events::Instance()) {
        events->getLeaderboardEvent.UnsubscribeAll(this);
    }
}

template <class Events, class Answer>
void EventManagerLeaderboardCache<Events, Answer>::OnGetLeaderboardEvent(Answer* answer) {
    StopListening();
    OnAnswer(answer);
}
