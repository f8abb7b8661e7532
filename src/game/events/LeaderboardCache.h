#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class ServerResponseNode;

/// Keeps the last answer of a leaderboard's request and asks for a new one at most once a poll period. Each
/// leaderboard says who may ask, how long the period is and how the request is sent; the answer comes back through
/// OnAnswer.
///  - An answer that carries an error is kept like any other.
///  - While a request is in flight CanRefresh holds, yet Refresh sends nothing.
class LeaderboardCache : public Component {
public:
    void OnCreated() override { Reset(); }

    bool CanRefresh() const;
    void Refresh();
    /// Forgets the answer, so that the next request is not held back.
    void Reset();

    bool IsRefreshing() const { return isRefreshing; }

    Event<> RefreshedEvent;

protected:
    virtual bool IsPlayerEligible() const = 0;
    virtual int PollSeconds() const = 0;
    virtual void SendRequest() = 0;
    void OnAnswer(ServerResponseNode* answer);
    /// Null until the first answer.
    ServerResponseNode* LastAnswer() const { return lastAnswer; }

private:
    DateTime lastRefreshTime = DateTime::Min();
    bool isRefreshing = false;
    Ptr<ServerResponseNode> lastAnswer;
};
