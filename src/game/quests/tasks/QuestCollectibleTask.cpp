/*
 * Adds a draw of luck to the progress task: the inherited checks run first, then the draw decides
 * whether a matching action brings a reward. The tooltip tells the player the odds.
 */
#include "game/quests/tasks/QuestCollectibleTask.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestRewards.h"
#include "game/server/records/QuestNodes.h"

namespace {

// The chance is in percent, and this is also the upper bound of the draw.
constexpr int kCertain = 100;

}  // namespace

void QuestCollectibleTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("chance", chance);
}

Ptr<QuestTask> QuestCollectibleTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<QuestCollectibleTask>(quest, this);
}

bool QuestCollectibleTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& /*args*/) {
    // With a chance of 30, a draw of 45 is refused and one of 12 counts. A refusal leaves the
    // rewards empty, as the caller has cleared them.
    if (Utils::RandomUtils::RangeInt(0, kCertain) > DescriptionAs<QuestCollectibleTaskDescription>().chance) {
        return false;
    }
    if (!ProgressDescription().createRewardIcon) {
        return PaySteps(rewards, 1);
    }
    rewards = {Make<LootQuestCollectibleReward>(GetQuest().description, &ProgressDescription())};
    return true;
}

std::string QuestCollectibleTask::GetTooltipText() const {
    const std::string text = QuestProgressTask::GetTooltipText();
    const int chance = DescriptionAs<QuestCollectibleTaskDescription>().chance;
    // At 100 no draw can fail, so the sentence about the chance is left out.
    if (chance < 1 || chance >= kCertain) {
        return text;
    }
    Utils::LocalizationUtils::SetTempReplacementText("chance", chance);
    return text + " " + Utils::LocalizationUtils::Get("QuestTaskTooltipCollectibleChance");
}

Ptr<QuestTaskNode> QuestCollectibleTask::CreateQuestTaskNode() const {
    return Make<QuestCollectibleTaskNode>();
}
