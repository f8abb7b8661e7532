/*
 * Moves an achievement from counting to complete to collected, and saves it. Listeners added by a
 * subclass feed TryReportProgress, which stores the value, then runs the subclass hooks and tells
 * the owning item. TryCollectReward later credits the loot and marks it collected. Loading and
 * SetPercentCompleted write the progress directly, without any report.
 */
#include "game/quests/achievements/Achievement.h"

#include <algorithm>
#include <cmath>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

Achievement::Achievement(AchievementItem& item, AchievementDescription& description)
    : description(&description), achievementItem(&item) {}

LocalPlayer* Achievement::Owner() const {
    return achievementItem ? achievementItem->Owner() : nullptr;
}

// Derived from the target each time and not stored, so a changed target in the description changes
// the answer.
bool Achievement::IsCompleted() const {
    return progressValue >= description->completeValue;
}

float Achievement::PercentCompleted() const {
    return static_cast<float>(progressValue) / static_cast<float>(description->completeValue) * 100.0f;
}

// With a target of 8, 31.25 percent is 2.5 steps and stores 2, while 43.75 percent is 3.5 and
// stores 4. The clamp in SetProgress catches percentages outside 0 to 100.
void Achievement::SetPercentCompleted(float percent) {
    SetProgress(static_cast<int>(std::lrint(percent / 100.0f * static_cast<float>(description->completeValue))));
}

std::string Achievement::ServerId() const {
    return description->serverId.value_or("");
}

Loots* Achievement::RewardLoots() {
    if (!rewardLoots && description->lootable) {
        rewardLoots = description->lootable->CreateLoots();
    }
    return rewardLoots;
}

GameEventManager* Achievement::Events() {
    return GameEventManager::Instance();
}

void Achievement::SetProgress(int value) {
    progressValue = std::clamp(value, 0, description->completeValue);
}

// With a target of 10 and progress 7, a report of 5 is ignored, 9 is stored, and 12 stores 10 and
// completes. Another 12 only removes the listeners.
void Achievement::TryReportProgress(int newAchievementValue) {
    if (newAchievementValue >= description->completeValue) {
        // Has to be read before the progress is raised, or the first completion would look like a
        // repeat.
        const bool wasCompleted = IsCompleted();
        RemoveListeners();
        if (wasCompleted) {
            return;
        }
        // Stored before the hooks run, because they read the progress, and a nested report from
        // one of them then returns early.
        progressValue = description->completeValue;
        ReportCurrentProgress();
        OnAchievementCompleted();
        if (achievementItem) {
            achievementItem->OnAchievementCompleted(this);
        }
        return;
    }
    // An equal value is dropped too, so nothing is journalled twice.
    if (newAchievementValue > progressValue) {
        progressValue = newAchievementValue;
        ReportCurrentProgress();
    }
}

void Achievement::ReportComplete() {
    TryReportProgress(description->completeValue);
}

void Achievement::ReportCurrentProgress() {
    OnAchievementReportProgress();
    if (achievementItem) {
        achievementItem->ReportProgress(*this);
    }
}

void Achievement::ResetListeners() {
    // Removing first keeps a repeated call from subscribing twice.
    RemoveListeners();
    if (!IsCompleted()) {
        RegisterListeners();
    }
}

bool Achievement::TryCollectReward(LootRewards& rewards, AnalyticsEvent* analyticsEvent) {
    // A caller may reuse its list, and old entries must not pass for new rewards.
    rewards.clear();
    if (!CanCollectReward()) {
        return false;
    }
    LocalPlayer* owner = Owner();
    if (Loots* loots = RewardLoots(); loots && owner) {
        rewards = loots->AddPendingRewardsToPlayer(*owner, analyticsEvent);
    }
    // Set before the item is told, so that whoever reacts and asks CanCollectReward already gets
    // false.
    rewardCollected = true;
    if (achievementItem) {
        achievementItem->OnAchievementRewardCollected(this);
    }
    return true;
}

void Achievement::WriteSaveData(BinaryWriter& writer) {
    // The fields carry no names, so ReadSaveData must read them in this same order.
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(progressValue);
    writer.WriteBool(rewardCollected);
}

void Achievement::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    // The clamp applies today's target: a saved 10 becomes 8 if the target is now 8, and counts as
    // complete with no completion reported.
    SetProgress(reader.ReadInt32());
    rewardCollected = reader.ReadBool();
}

Ptr<Utils::JsonNode> Achievement::WriteSaveData() {
    const auto node = Make<AchievementNode>();
    node->id = description->id;
    node->progressValue = progressValue;
    node->rewardCollected = rewardCollected;
    return node;
}

void Achievement::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<AchievementNode>(record);
    SetProgress(node.progressValue);
    rewardCollected = node.rewardCollected;
}

bool BrindlecupAchievement::TryCollectReward(LootRewards& rewards) {
    // Created before the claim so that the crediting can be handed the event, but sent only if the
    // claim succeeds.
    ZarvoAnalyticsEvent claim(AnalyticsEventName::achievementClaim, Owner());
    if (!Achievement::TryCollectReward(rewards, &claim)) {
        return false;
    }
    claim.AddParam(AnalyticsEventParameter::achievementName, description->Name());
    claim.Send();
    // What was credited, and not a fresh roll of the table, which could differ from it.
    ValidationManager::Instance()->CollectAchievementReward(description->id, Loots::WriteLootsNode(rewards));
    return true;
}

void BrindlecupAchievement::OnAchievementCompleted() {
    ZarvoAnalyticsEvent success(AnalyticsEventName::achievementSuccess, Owner());
    success.AddParam(AnalyticsEventParameter::achievementName, description->Name());
    success.Send();
}

void BrindlecupAchievement::OnAchievementReportProgress() {
    ValidationManager::Instance()->ReportAchievementProgress(description->id, ProgressValue());
}
