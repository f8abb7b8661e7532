/*
 * Answers whether a player's quests meet a condition read from XML: certain tasks done in an
 * active quest, a quest completed, or a quest owned. Each check looks the quest record up afresh
 * through one shared helper and keeps nothing but the ids it was given. A missing player or quest
 * record counts as not satisfied.
 */
#include "game/quests/model/QuestRequirements.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"

namespace {

const QuestItem* TestedQuests(const Requirements::RequirementContext* context) {
    LocalPlayer* player = Requirements::TestedPlayer(context);
    return player ? player->GetQuestItem() : nullptr;
}

}  // namespace

void QuestTasksCompleteRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("questId", questId);
    fields.ListAttribute("taskIds", taskIds);
    // An entry must name at least one task: a list of 1 and 2 meets this condition, an empty one
    // does not.
    fields.Require(!taskIds.empty(), "\"taskIds\" names no task");
}

bool QuestTasksCompleteRequirement::IsSatisfied(const Requirements::RequirementContext* context) const {
    const QuestItem* quests = TestedQuests(context);
    const Quest* quest = quests ? quests->GetActiveQuest(questId) : nullptr;
    return quest && quest->AreTasksComplete(taskIds);
}

void QuestCompleteRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("questId", questId);
}

bool QuestCompleteRequirement::IsSatisfied(const Requirements::RequirementContext* context) const {
    const QuestItem* quests = TestedQuests(context);
    return quests && quests->IsQuestCompleted(questId);
}

void Requirements::OwnQuestRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("questId", questId);
}

bool Requirements::OwnQuestRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    // Null is passed in place of the caller's context, so the answer stays that of the local
    // player even while someone else is being tested.
    const QuestItem* quests = TestedQuests(nullptr);
    return quests && quests->OwnsQuest(questId);
}
