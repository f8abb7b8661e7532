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
