#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/rewards/LootReward.h"

class LootSubEntryDescription;
class Loots;
class VideoAd;

namespace Requirements {
class RequirementGroup;
}

/// <rewards> of a video ad: from a level on, how many videos a day and what each of them may give.
class VideoAdRewardsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    int videosPerDay = 0;
    int spenderVideosPerDay = 0;
    /// One reward each, drawn into the day's pool.
    std::vector<Ptr<LootSubEntryDescription>> lootSubEntries;
};

/// <videoAd>: the pace and the rewards of the rewarded videos. A player who meets the skip-video requirements counts as
/// a spender, with a pace of his own.
class VideoAdDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// The last row whose level is at most `level`; rows stand in ascending order of level. Null when none applies.
    VideoAdRewardsDescription* GetRewardsDescription(int level) const;
    bool AreSurveyRequirementsSatisfied() const;
    bool AreSkipVideoRequirementsSatisfied() const;

    /// Zero switches the video stand off.
    float playDelay = 0;
    float spenderPlayDelay = 0;
    std::vector<Ptr<VideoAdRewardsDescription>> rewards;
    Ptr<Requirements::RequirementGroup> surveyRequirements;
    Ptr<Requirements::RequirementGroup> skipVideoRequirements;
};

/// What the game remembers of the player's rewarded videos: when he last finished one, and today's pool of rewards, of
/// which each finished video takes one at random. The pool is filled anew at the first video of each UTC day.
class VideoAdItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    VideoAdDescription* videoAdDescription() const;
    /// For the owner's level; null while the videos are locked for him.
    VideoAdRewardsDescription* GetCurrentVideoAdRewardsDescription() const;
    bool IsUnlocked() const { return GetCurrentVideoAdRewardsDescription() != nullptr; }
    bool IsVideoPlayable(DateTime now) const;
    /// None while locked.
    std::optional<DateTime> GetVideoAvailableTime(DateTime now) const;
    bool IsVideosPerDayLimitReached() const;
    bool IsTimeToReset(DateTime now) const;
    /// The midnight UTC that follows the last finished video.
    DateTime GetResetTime() const;
    void Reset();
    /// Takes one reward out of the pool, which must not be empty.
    Ptr<Loots> GetNextReward();
    /// Journals the reward, sends "adGift" and grants it, in that order. False, with nothing done, when no video may be
    /// finished now or the pool holds nothing to give; true with a null `reward` when what was drawn could not be
    /// given.
    bool TryCompleteVideoAd(VideoAd* videoAd, DateTime now, bool isSpender, Ptr<LootReward>& reward);

    DateTime LastCompleteTime() const { return lastCompleteTime; }
    const LootRewards& RewardsLeft() const { return rewardsLeft; }

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    bool IsSpender() const;
    int VideosWatchedToday(const VideoAdRewardsDescription& row) const;

    /// Min means never.
    DateTime lastCompleteTime = DateTime::Min();
    LootRewards rewardsLeft;
};
