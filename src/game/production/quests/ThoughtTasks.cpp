/*
 * Matches quest notifications against the thought id in each task's description and hands the
 * matching ones to the base task. Both tasks follow one pattern: the description reads thoughtId
 * from XML, TryNotifyTaskAction filters on it, and SetReplacementText uses the same id to fill in
 * a name. The collecting task also links its tooltip to the producer of the thought's ingredient.
 */
#include "game/production/quests/ThoughtTasks.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/production/ProductionLinks.h"
#include "game/production/thoughts/ThoughtDescription.h"

void StartThoughtTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("thoughtId", thoughtId);
}

bool StartThoughtTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    // The id test comes first, so a notification about another thought returns false before the
    // base task sees it.
    return args.MatchesId(0, DescriptionAs<StartThoughtTaskDescription>().thoughtId) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

void StartThoughtTask::SetReplacementText() const {
    SetReplacementName("ingredient", DescriptionAs<StartThoughtTaskDescription>().thoughtId);
    QuestProgressTask::SetReplacementText();
}

void CollectThoughtTaskDescription::DeclareFields(XmlFields& fields) {
    QuestCollectibleTaskDescription::DeclareFields(fields);
    fields.Attribute("thoughtId", thoughtId);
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
    // If no description is found, or the thought contains no item, this is null and the base
    // task's link is used instead.
    if (const ItemDescription* ingredient = thought ? thought->GetContainedItemDescription() : nullptr) {
        return Make<ToolTipOpenIngredientProducer>(ingredient->id);
    }
    return QuestCollectibleTask::CreateToolTipLink();
}
