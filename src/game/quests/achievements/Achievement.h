#pragma once

#include <string>

#include "game/items/rewards/LootReward.h"
#include "game/server/saves/Savable.h"

class AchievementDescription;
class AchievementItem;
class AnalyticsEvent;
class GameEventManager;
class LocalPlayer;
class Loots;

/// One tier of one goal, counting towards its target. It is counting, then complete (it stops listening, and its
/// reward waits), then collected; nothing but a reset of the whole item goes back.
///
/// Progress changes only through TryReportProgress, never goes down, is never above the target, and every change is
/// journalled and told to the platform services at once.
class Achievement : public Managed, public Savable, public JsonSavable {
public:
    Achievement(AchievementItem& item, AchievementDescription& description);

    AchievementItem* GetAchievementItem() const { return achievementItem; }
    LocalPlayer* Owner() const;
    int ProgressValue() const { return progressValue; }
    bool IsRewardCollected() const { return rewardCollected; }
    bool IsCompleted() const;
    bool CanCollectReward() const { return IsCompleted() && !rewardCollected; }
    /// 0 to 100.
    float PercentCompleted() const;
    /// Rounded to the nearest step, halves to even.
    void SetPercentCompleted(float percent);
    std::string ServerId() const;
    /// Rolled on first use, then kept until the reward is collected. Null without a loot table.
    Loots* RewardLoots();

    /// Stores a value above the progress, up to the target; at the target it completes, once.
    void TryReportProgress(int newAchievementValue);
    void ReportComplete();
    void ReportCurrentProgress();
    void ResetListeners();

    virtual void RegisterListeners() {}
    virtual void RemoveListeners() {}

    /// Credits the reward as pending and gives it; false, with no rewards, when there is nothing to collect.
    bool TryCollectReward(LootRewards& rewards, AnalyticsEvent* analyticsEvent);
    virtual bool TryCollectReward(LootRewards& rewards) { return TryCollectReward(rewards, nullptr); }

    /// The id is written by the item, before each record.
    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<AchievementDescription> description;

protected:
    virtual void OnAchievementCompleted() {}
    virtual void OnAchievementReportProgress() {}

    /// Adds to the progress.
    void Count(int amount = 1) { TryReportProgress(progressValue + amount); }
    /// Null once the scene that carries it is gone.
    static GameEventManager* Events();

private:
    void SetProgress(int value);

    Ref<AchievementItem> achievementItem;
    int progressValue = 0;
    bool rewardCollected = false;
    Ptr<Loots> rewardLoots;
};

/// The base of the game's own kinds: it journals every step, reports the completion and the claim, and journals the
/// rewards that were credited.
class BrindlecupAchievement : public Achievement {
public:
    using Achievement::Achievement;
    using Achievement::TryCollectReward;

    bool TryCollectReward(LootRewards& rewards) override;

protected:
    void OnAchievementCompleted() override;
    void OnAchievementReportProgress() override;
};
