#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class EventGroupResponseNode;

/// Keeps the last answer of an event's group request and asks for a new one at most once a poll period. Each event
/// says who may ask, how long the period is and how the request is sent; the answer comes back through OnAnswer.
///  - An answer that carries an error is kept like any other, and ranks nobody.
///  - While a request is in flight CanRefresh holds, yet Refresh sends nothing.
class EventLeaderboardCache : public Component {
public:
    void OnCreated() override { Reset(); }

    bool CanRefresh() const;
    void Refresh();
    /// Forgets the answer, so that the next request is not held back.
    void Reset();

    bool IsRefreshing() const { return isRefreshing; }
    /// Null until the first answer.
    EventGroupResponseNode* Response() const { return response; }
    /// Whether the answer lists scores: none, an error answer and an empty list do not.
    bool HasScores() const;
    int GetPlayerCount() const;
    /// The local player's dense rank, sorting the kept scores in place; 0 when he is not ranked.
    int GetPlayerRank() const;

    Event<> RefreshedEvent;

    /// The rank that the analytics report: 0 when the player may not be ranked, -1 without a cache or cached scores,
    /// else his dense rank in them.
    static int ReportedRank(bool eligible, const EventLeaderboardCache* cache);

protected:
    virtual bool IsPlayerEligible() const = 0;
    virtual int PollSeconds() const = 0;
    virtual void SendRequest() = 0;
    void OnAnswer(EventGroupResponseNode* answer);

private:
    DateTime lastRefreshTime = DateTime::Min();
    bool isRefreshing = false;
    Ptr<EventGroupResponseNode> response;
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
