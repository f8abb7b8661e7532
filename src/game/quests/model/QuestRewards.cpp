/*
 * Turns progress on a quest task into a loot reward. Paying it out adds steps to the matching task
 * of the player's active quest, and saving it writes the quest id, the task id and the count. The
 * icon variant also builds the task's picture with a glow.
 */
#include "game/quests/model/QuestRewards.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/menus/QuestButton.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/tasks/QuestProgressTask.h"
#include "game/server/records/LootNodes.h"

namespace {

constexpr const char* kGlowTemplate = "UI/icons/Quest/collectible_glow";

}  // namespace

LootQuestTaskReward::LootQuestTaskReward(QuestDescription* questDescription,
                                         QuestProgressTaskDescription* taskDescription, int amount)
    : questDescription(questDescription), taskDescription(taskDescription), amount(amount) {}

void LootQuestTaskReward::AddToPlayer(LocalPlayer& player) {
    const QuestItem* questItem = player.GetQuestItem();
    const Quest* quest = questItem ? questItem->GetActiveQuest(questDescription) : nullptr;
    // The task is looked up at payout, not when the reward is made. A task that is not a
    // QuestProgressTask is passed over, and the steps are dropped without an error.
    if (auto* task = quest ? As<QuestProgressTask>(quest->GetTask(*taskDescription)) : nullptr) {
        task->AddProgress(amount);
    }
}

SceneObject* LootQuestTaskReward::GetRewardletTarget() const {
    // Null when there is no quest button at the moment, so callers must allow for a reward without
    // a target.
    return QuestButton::Instance() ? QuestButton::Instance()->Object() : nullptr;
}

Sound* LootQuestTaskReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    return sounds ? sounds->collectCollectible.Get() : nullptr;
}

bool LootQuestTaskReward::RewardTypeEquals(const LootReward* other) const {
    const auto* steps = As<const LootQuestTaskReward>(other);
    // The amount is left out on purpose of comparing the type only: 2 steps and 5 steps of the
    // same task count as equal.
    return steps && steps->questDescription == questDescription && steps->taskDescription == taskDescription;
}

Ptr<Utils::JsonNode> LootQuestTaskReward::WriteSaveData() {
    const auto node = Make<LootQuestTaskRewardNode>();
    node->questId = questDescription->id;
    node->taskId = taskDescription->id;
    node->count = amount;
    return node;
}

SceneObject* LootQuestTaskIconReward::CreateIcon(SceneObject* container) {
    SceneObject* icon = taskDescription ? taskDescription->CreateIcon(container) : nullptr;
    if (icon) {
        Utils::SceneObjectUtils::InstantiateSceneObject(kGlowTemplate, icon);
    }
    return icon;
}
