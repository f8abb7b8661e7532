#pragma once

#include <optional>
#include <vector>

#include "game/events/LeaderboardCache.h"

class GuildEventTopGuildsResponseNode;
class GuildGroupResponseNode;
class GuildSummary;
class TopGuildNode;

/// The last answer of the club's group in the running club event, asked for at most once a poll period, and only
/// once the club has enough points to be in a group.
///  - An answer with an error ranks nobody.
///  - The rank is the club's place in the server's list: equal points are not ranked again here.
class GuildEventLeaderboardGroupCache : public LeaderboardCache {
public:
    void OnDestroyed() override;

    GuildGroupResponseNode* GuildsResponseNode() const;
    /// From 1; 0 when the club is not listed.
    int GetPlayerGuildRank() const;
    int GetGuildCount() const;
    /// Null before the first answer.
    std::optional<std::vector<Ptr<GuildSummary>>> CreateGuilds() const;

protected:
    bool IsPlayerEligible() const override;
    int PollSeconds() const override;
    void SendRequest() override;

private:
    void OnGuildGroup(GuildGroupResponseNode* answer);
};

/// The best clubs of the running club event, or of the last one, asked for at most once a poll period while there is
/// such an event.
class GuildEventTopGuildsCache : public LeaderboardCache {
public:
    void OnDestroyed() override;

    /// Null before the first answer.
    std::optional<std::vector<Ptr<TopGuildNode>>> CreateTopGuilds() const;

protected:
    bool IsPlayerEligible() const override;
    int PollSeconds() const override;
    void SendRequest() override;

private:
    void OnTopGuilds(GuildEventTopGuildsResponseNode* answer);
};
