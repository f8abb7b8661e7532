/*
 * Decides when the player may finish a rewarded video and draws what it gives. The owner's level
 * picks a row of rewards and daily limits, and spenders get their own delay and limit. Two saved
 * values carry the state, the time of the last finished video and the pool of rewards left;
 * availability and the day's count are derived from them. TryCompleteVideoAd changes both: it
 * checks availability, refills the pool on a new day, stamps the time, then draws, journals and
 * grants a reward.
 */
#include "game/monetization/ads/VideoAdItem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/PurchaseNodes.h"

void VideoAdRewardsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level, 0).Compared();
    fields.Attribute("videosPerDay", videosPerDay, 0).Compared();
    fields.Attribute("spenderVideosPerDay", spenderVideosPerDay, 0).Compared();
    fields.Kinds<LootSubEntryXmlToTypeMappings>(lootSubEntries).Compared();
}

void VideoAdDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Seconds("playDelay", playDelay, 0).Compared();
    fields.Seconds("spenderPlayDelay", spenderPlayDelay, 0).Compared();
    fields.Children("rewards", rewards).Compared();
    fields.Child("surveyRequirements", surveyRequirements).Compared();
    fields.Child("skipVideoRequirements", skipVideoRequirements).Compared();
}

Ptr<Item::BaseItem> VideoAdDescription::CreateItem() {
    return Make<VideoAdItem>(this);
}

VideoAdRewardsDescription* VideoAdDescription::GetRewardsDescription(int level) const {
    // Searching from the back finds the highest row the level reaches. With rows for levels 1, 10
    // and 20, level 15 returns the row of 10, and level 0 returns null, which means locked.
    for (auto row = rewards.rbegin(); row != rewards.rend(); ++row) {
        if (*row && (*row)->level <= level) {
            return row->Get();
        }
    }
    return nullptr;
}

bool VideoAdDescription::AreSurveyRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(surveyRequirements.Get());
}

bool VideoAdDescription::AreSkipVideoRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(skipVideoRequirements.Get());
}

VideoAdDescription* VideoAdItem::videoAdDescription() const {
    return As<VideoAdDescription>(description);
}

// IsUnlocked rests on this being non-null, so code past that check may use the description without
// a null test of its own.
VideoAdRewardsDescription* VideoAdItem::GetCurrentVideoAdRewardsDescription() const {
    const VideoAdDescription* videoAd = videoAdDescription();
    if (!videoAd || !Owner()) {
        return nullptr;
    }
    return videoAd->GetRewardsDescription(Owner()->LevelNumber());
}

bool VideoAdItem::IsSpender() const {
    const VideoAdDescription* videoAd = videoAdDescription();
    return videoAd && videoAd->AreSkipVideoRequirementsSatisfied();
}

// No counter is stored. With 5 entries in the row and 3 rewards in the pool, 2 videos count as
// watched. An entry that never reached the pool, or a reward lost in loading, counts as watched
// too.
int VideoAdItem::VideosWatchedToday(const VideoAdRewardsDescription& row) const {
    return static_cast<int>(row.lootSubEntries.size()) - static_cast<int>(rewardsLeft.size());
}

bool VideoAdItem::IsVideosPerDayLimitReached() const {
    const VideoAdRewardsDescription* row = GetCurrentVideoAdRewardsDescription();
    if (!row) {
        return true;
    }
    const int limit = IsSpender() ? row->spenderVideosPerDay : row->videosPerDay;
    return VideosWatchedToday(*row) >= limit;
}

DateTime VideoAdItem::GetResetTime() const {
    return lastCompleteTime.Date().AddDays(1);
}

bool VideoAdItem::IsTimeToReset(DateTime now) const {
    return lastCompleteTime == DateTime::Min() || now >= GetResetTime();
}

std::optional<DateTime> VideoAdItem::GetVideoAvailableTime(DateTime now) const {
    if (!IsUnlocked()) {
        return std::nullopt;
    }
    if (lastCompleteTime == DateTime::Min()) {
        return now;
    }
    const VideoAdDescription* videoAd = videoAdDescription();
    const float delay = IsSpender() ? videoAd->spenderPlayDelay : videoAd->playDelay;
    // The result is never earlier than now, which makes IsVideoPlayable an equality in effect.
    // With a video finished at 22:00 and a delay of 3600 seconds, asking at 22:10 gives 23:00, and
    // asking at 23:30 gives 23:30.
    const DateTime candidate = std::max(now, lastCompleteTime.AddSeconds(delay));
    if (!rewardsLeft.empty() && !IsVideosPerDayLimitReached()) {
        return candidate;
    }
    // An empty pool or a reached limit also holds the next video back until midnight, so 23:00
    // becomes 00:00. After midnight the old pool stops mattering here, and is refilled when the
    // next video is completed.
    return std::max(candidate, GetResetTime());
}

bool VideoAdItem::IsVideoPlayable(DateTime now) const {
    const std::optional<DateTime> available = GetVideoAvailableTime(now);
    return available && now >= *available;
}

void VideoAdItem::Reset() {
    rewardsLeft.clear();
    const VideoAdRewardsDescription* row = GetCurrentVideoAdRewardsDescription();
    if (!row) {
        return;
    }
    for (const Ptr<LootSubEntryDescription>& entry : row->lootSubEntries) {
        if (Ptr<LootReward> reward = entry ? entry->CreateLootReward() : nullptr) {
            rewardsLeft.push_back(reward);
        }
    }
}

Ptr<Loots> VideoAdItem::GetNextReward() {
    const int index = Random::Range(0, static_cast<int>(rewardsLeft.size()));
    Ptr<LootReward> reward = rewardsLeft[index];
    // Removal is what advances the day's count, and it keeps the same entry from being drawn twice
    // before the next refill.
    rewardsLeft.erase(rewardsLeft.begin() + index);
    return Make<Loots>(LootRewards{reward});
}

bool VideoAdItem::TryCompleteVideoAd(VideoAd* /*videoAd*/, DateTime now, bool isSpender, Ptr<LootReward>& reward) {
    reward = nullptr;
    if (!Owner() || !IsVideoPlayable(now)) {
        return false;
    }
    // Must come before the new time is stored: IsTimeToReset reads the old one, and would find no
    // new day afterwards.
    if (IsTimeToReset(now)) {
        Reset();
    }
    // A row without rewards leaves nothing to draw: the video counts for nothing, and nothing is journalled.
    if (rewardsLeft.empty()) {
        Log::Warning("The video ad {} has no reward left to give at level {}", description->id, Owner()->LevelNumber());
        return false;
    }
    lastCompleteTime = now;
    const Ptr<Loots> loot = GetNextReward();
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->CompleteVideoAd(Loots::WriteLootsNode(loot->rewards).Get());
    }
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::adGift, Owner());
    // This flag goes into the analytics event and nowhere else; the pace and the limit follow the
    // item's own IsSpender.
    event->AddParam(AnalyticsEventParameter::spenderGift, isSpender);
    const LootRewards given = loot->AddPendingRewardsToPlayer(*Owner(), event.Get());
    if (!given.empty()) {
        reward = given.front();
    }
    event->Send();
    return true;
}

Ptr<ItemNode> VideoAdItem::WriteSaveDataImpl() {
    const auto node = Make<VideoAdItemNode>();
    node->lastCompleteTime = lastCompleteTime.EpochMilliseconds();
    node->rewardsLeft = {};
    for (const Ptr<LootReward>& reward : rewardsLeft) {
        if (Ptr<LootRewardNode> rewardNode = LootReward::WriteReward(reward.Get())) {
            node->rewardsLeft.push_back(rewardNode);
        }
    }
    return node;
}

void VideoAdItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<VideoAdItemNode>(record);
    lastCompleteTime = DateTime::FromEpochMilliseconds(node.lastCompleteTime);
    rewardsLeft.clear();
    for (const Ptr<LootRewardNode>& rewardNode : node.rewardsLeft) {
        if (Ptr<LootReward> reward = LootReward::ReadReward(rewardNode.Get())) {
            rewardsLeft.push_back(reward);
        } else {
            Log::Warning("A reward of the saved video ad {} cannot be read, and is left out", description->id);
        }
    }
}
