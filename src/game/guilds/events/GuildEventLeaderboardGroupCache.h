#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class GuildEventTopGuildsResponseNode;
class GuildGroupResponseNode;
class GuildSummary;
class TopGuildNode;

/// The last answer of the club's group in the running club event, asked for at most once a poll period, and only
/// once the club has enough points to be in a group.
///  - While a request is in flight CanRefresh holds, yet Refresh sends nothing.
///  - An answer with an error is kept like any other, and ranks nobody.
///  - The rank is the club's place in the server's list: equal points are not ranked again here.
class GuildEventLeaderboardGroupCache : public Component {
public:
    void OnCreated() override { Reset(); }
    void OnDestroyed() override;

    bool CanRefresh() const;
    void Refresh();
    void Reset();

    bool IsRefreshing() const { return isRefreshing; }
    void SetIsRefreshing(bool value) { isRefreshing = value; }
    GuildGroupResponseNode* GuildsResponseNode() const { return guildsResponseNode; }
    /// From 1; 0 when the club is not listed.
    int GetPlayerGuildRank() const;
    int GetGuildCount() const;
    /// Null before the first answer.
    std::optional<std::vector<Ptr<GuildSummary>>> CreateGuilds() const;

    Event<> RefreshedEvent;

private:
    void OnGuildGroup(GuildGroupResponseNode* answer);

    bool isRefreshing = false;
    Ptr<GuildGroupResponseNode> guildsResponseNode;
    DateTime lastRefreshTime = DateTime::Min();
};

/// The best clubs of the running club event, or of the last one, asked for at most once a poll period.
class GuildEventTopGuildsCache : public Component {
public:
    void OnCreated() override { Reset(); }
    void OnDestroyed() override;

    bool CanRefresh() const;
    void Refresh();
    void Reset();

    bool IsRefreshing() const { return isRefreshing; }
    /// Null before the first answer.
    std::optional<std::vector<Ptr<TopGuildNode>>> CreateTopGuilds() const;

    Event<> RefreshedEvent;

private:
    void OnTopGuilds(GuildEventTopGuildsResponseNode* answer);

    bool isRefreshing = false;
    Ptr<GuildEventTopGuildsResponseNode> topGuildsResponseNode;
    DateTime lastRefreshTime = DateTime::Min();
};
