#pragma once

#include "game/items/rewards/LootReward.h"

class QuestDescription;
class QuestProgressTaskDescription;

/// Steps of a quest's task. It does nothing once that quest is no longer active, and its record is never read back.
class LootQuestTaskReward : public LootReward {
public:
    LootQuestTaskReward(QuestDescription* questDescription, QuestProgressTaskDescription* taskDescription,
                        int amount = 1);

    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override { return std::nullopt; }
    SceneObject* CreateIcon(SceneObject* /*container*/) override { return nullptr; }
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

    bool RewardTypeEquals(const LootReward* other) const override;
    Ptr<LootReward> Clone() const override { return Make<LootQuestTaskReward>(*this); }

    Ptr<Utils::JsonNode> WriteSaveData() override;

    Ptr<QuestDescription> questDescription;
    Ptr<QuestProgressTaskDescription> taskDescription;
    int amount;
};

/// One step, whose icon flies to the quest button.
class LootQuestTaskIconReward : public LootQuestTaskReward {
public:
    LootQuestTaskIconReward(QuestDescription* questDescription, QuestProgressTaskDescription* taskDescription)
        : LootQuestTaskReward(questDescription, taskDescription) {}

    SceneObject* CreateIcon(SceneObject* container) override;
    Ptr<LootReward> Clone() const override { return Make<LootQuestTaskIconReward>(*this); }
};

/// A lucky find. One action yields at most one for each quest.
class LootQuestCollectibleReward : public LootQuestTaskIconReward {
public:
    using LootQuestTaskIconReward::LootQuestTaskIconReward;

    Ptr<LootReward> Clone() const override { return Make<LootQuestCollectibleReward>(*this); }
};
