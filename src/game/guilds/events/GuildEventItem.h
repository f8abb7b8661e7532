#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "game/items/BaseItem.h"

class BucketLootDescription;
class Guild;
class GuildEventDescription;
class GuildEventLeaderboardGroupCache;
class GuildEventLevelDescription;
class GuildEventSubLevelDescription;
class LootReward;
class Loots;
class MysteryBoxItem;
class MysteryBoxItemDescription;
class ThoughtSlotsItem;
class ZarvoAnalyticsEvent;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The player's state in one club event: the points not yet spent, the level and its next unclaimed sub-level, the
/// boxes that the rewards come from, the event's own items and the start of its window.
///  - Sub-level claims spend no points: every threshold of a level is measured against the same running points,
///    and only the level-up takes the level's points away.
///  - At the last level a level-up keeps the level and starts its sub-levels again.
class GuildEventItem : public Item::BaseItem {
public:
    explicit GuildEventItem(ItemDescription* description) : BaseItem(description) {}

    GuildEventDescription* guildEventDescription() const;
    int Points() const { return points; }
    void SetPoints(int value);
    GuildEventLevelDescription* LevelDescription() const;
    GuildEventSubLevelDescription* SubLevelDescription() const;
    int Level() const;
    DateTime StartTime() const { return startTime; }
    const std::optional<std::vector<int>>& ItemUids() const { return itemUids; }
    /// The event's own items, found among the owner's by their uids; null when there are none.
    const std::vector<Ptr<Item::BaseItem>>* Items();

    std::optional<DateTime> GetExpireTime() const;
    /// None when the event has no end; zero once it is past.
    std::optional<TimeSpan> GetExpireTimeSpanLeft(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInSeconds(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInHours(DateTime now) const;
    bool IsExpired(DateTime now) const;
    bool IsMaxLevel() const;
    bool CanClaimSubLevelReward() const;
    bool CanLevelUp() const;
    int GetNextMilestonePoints() const;
    int GetPrevMilestonePoints() const;
    MysteryBoxItemDescription* GetNextMysteryBoxItemDescription() const;
    /// "M" level − 1 "-" claimed sub-levels: M0-0 at the start.
    std::string GetCurrentMilestoneForAnalytics() const;
    int GetGuildEligibleForLeaderboardPointsLeft(int guildPoints) const;
    bool IsGuildEligibleForLeaderboard(int guildPoints) const;
    ThoughtSlotsItem* GetThoughtSlotsItem();

    void SetStartTime(DateTime now);
    void CreateItems();
    void RemoveItems();
    void StartGuildEvent(LocalPlayer& player, DateTime now, Guild* playerGuild,
                         GuildEventLeaderboardGroupCache* leaderboardGroupCache);
    bool TryLevelUp(LootRewards& rewards, Guild* playerGuild, GuildEventLeaderboardGroupCache* leaderboardGroupCache);
    bool TryClaimSubLevelReward(LootRewards& rewards, Guild* playerGuild,
                                GuildEventLeaderboardGroupCache* leaderboardGroupCache);
    void StopGuildEvent(DateTime now, Guild* playerGuild);

    /// The start loot, its stickers cut to the room left in the sticker storage and the rest paid out by their
    /// discard loot.
    Ptr<Loots> CreateStartGuildEventLoots(LocalPlayer& player) const;
    /// The funnel event of this item, sent unless `send` is false.
    Ptr<ZarvoAnalyticsEvent> SendFunnelEvent(const std::string& step, Guild* playerGuild,
                                             GuildEventLeaderboardGroupCache* leaderboardGroupCache, bool send,
                                             bool alwaysHoursRemaining = true);

    Event<> PointsUpdatedEvent;
    Event<> SubLevelRewardClaimedEvent;
    Event<> LevelUpEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    MysteryBoxItem* GetOrCreateMysteryBoxItem(int mysteryBoxId);
    LootRewards ClaimNextMysteryBoxRewards(int mysteryBoxId, ZarvoAnalyticsEvent* analyticsEvent, int& lootId);
    /// The funnel event of the milestone now reached, carrying what it paid.
    void SendMilestoneFunnelEvent(const LootRewards& rewards, Guild* playerGuild,
                                  GuildEventLeaderboardGroupCache* leaderboardGroupCache);
    void CreatePendingPrizeItem(LocalPlayer& player);

    DateTime startTime = DateTime::UnixEpoch();
    std::optional<std::vector<int>> itemUids;
    std::vector<Ptr<MysteryBoxItem>> mysteryBoxItems;
    int points = 0;
    mutable Ptr<GuildEventLevelDescription> levelDescription;
    mutable Ptr<GuildEventSubLevelDescription> subLevelDescription;
    std::optional<std::vector<Ptr<Item::BaseItem>>> items;
};
