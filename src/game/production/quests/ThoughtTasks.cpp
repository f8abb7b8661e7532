#include "game/production/quests/ThoughtTasks.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/production/ProductionLinks.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/server/records/QuestNodes.h"

void StartThoughtTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("thoughtId", thoughtId);
}

Ptr<QuestTask> StartThoughtTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<StartThoughtTask>(quest, this);
}

bool StartThoughtTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    return args.MatchesId(0, DescriptionAs<StartThoughtTaskDescription>().thoughtId) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

void StartThoughtTask::SetReplacementText() const {
    SetReplacementName("ingredient", DescriptionAs<StartThoughtTaskDescription>().thoughtId);
    QuestProgressTask::SetReplacementText();
}

Ptr<QuestTaskNode> StartThoughtTask::CreateQuestTaskNode() const {
    return Make<StartThoughtTaskNode>();
}

void CollectThoughtTaskDescription::DeclareFields(XmlFields& fields) {
    QuestCollectibleTaskDescription::DeclareFields(fields);
    fields.Attribute("thoughtId", thoughtId);
}

Ptr<QuestTask> CollectThoughtTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<CollectThoughtTask>(quest, this);
}

bool CollectThoughtTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    return args.MatchesId(0, DescriptionAs<CollectThoughtTaskDescription>().thoughtId) &&
           QuestCollectibleTask::TryNotifyTaskAction(rewards, args);
}

void CollectThoughtTask::SetReplacementText() const {
    SetReplacementName("name", DescriptionAs<CollectThoughtTaskDescription>().thoughtId);
    QuestCollectibleTask::SetReplacementText();
}

Ptr<ToolTipLink> CollectThoughtTask::CreateToolTipLink() const {
    const int thoughtId = DescriptionAs<CollectThoughtTaskDescription>().thoughtId;
    const auto* thought = DescriptionDatabase::FindDescription<ThoughtDescription>(thoughtId);
    if (const ItemDescription* ingredient = thought ? thought->GetContainedItemDescription() : nullptr) {
        return Make<ToolTipOpenIngredientProducer>(ingredient->id);
    }
    return QuestCollectibleTask::CreateToolTipLink();
}

Ptr<QuestTaskNode> CollectThoughtTask::CreateQuestTaskNode() const {
    return Make<CollectThoughtTaskNode>();
}
