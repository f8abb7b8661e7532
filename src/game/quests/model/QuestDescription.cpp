/*
 * Reads quest definitions from XML fields, decides whether a quest may start, and builds the live
 * quest from its definition. The shared check covers ownership and requirements; the story kind
 * adds a time frame, and the opportunity kind a limit of one at a time. QuestItem::TryStartQuest
 * asks CanStart before CreateQuest, while loading a save calls CreateQuest alone, so a saved quest
 * comes back even if it could not start now.
 */
#include "game/quests/model/QuestDescription.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/tasks/QuestTask.h"

void QuestDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("description", description);
    fields.Attribute("completedText", completedText);
    fields.Attribute("expiredText", expiredText);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("actorId", actorId);
    fields.Attribute("completeActorId", completeActorId);
    fields.Attribute("expireActorId", expireActorId);
    fields.Attribute("actorAnimation", actorAnimation);
    fields.Attribute("actorAnimationCompleted", actorAnimationCompleted);
    fields.Attribute("actorAnimationExpired", actorAnimationExpired);
    fields.Attribute("hideReward", hideReward);
    fields.Attribute("preCompleteScriptId", preCompleteScriptId);
    fields.Attribute("expireScriptId", expireScriptId);
    fields.Attribute("activeScriptId", activeScriptId);
    fields.Attribute("visitingActiveScriptId", visitingActiveScriptId);
    fields.Attribute("openNewScriptId", openNewScriptId);
    fields.Child("requirements", requirements);
    // A "lootId" serves as both.
    Lootable::DeclareField(fields, startLoot, "startLoot");
    Lootable::DeclareField(fields, loot);
    fields.Kinds<QuestTaskXmlToTypeMappings>("tasks", tasks);
}

bool QuestDescription::CanStart(const QuestItem& questItem, DateTime /*now*/) const {
    // OwnsQuest covers active and completed ids, so a quest that left the active list without
    // being recorded as completed passes again. For an owned quest the requirements are not
    // evaluated.
    return !questItem.OwnsQuest(id) && Requirements::IsSatisfiedNullChecked(requirements);
}

QuestTaskDescription* QuestDescription::GetTask(int taskId) const {
    const auto found = std::find_if(tasks.begin(), tasks.end(), FindItemById(taskId));
    return found == tasks.end() ? nullptr : found->Get();
}

// Looks at what the start loot could grant, not at what it did grant, so the answer does not
// depend on whether the quest has started. QuestManager uses this to find the script of a quest
// that is already active.
ScriptGroupDescription* QuestDescription::FindStartScript() const {
    const LootDescription* table = startLoot ? startLoot->GetLootDescription() : nullptr;
    if (!table) {
        return nullptr;
    }
    const auto scripts = DescriptionsOf<ScriptGroupDescription>(table->GetPossibleItems());
    return scripts.empty() ? nullptr : scripts.front().Get();
}

SceneObject* QuestDescription::CreateIcon(SceneObject* parent) const {
    return iconPrefab.empty() ? nullptr : Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

void StoryQuestDescription::DeclareFields(XmlFields& fields) {
    QuestDescription::DeclareFields(fields);
    fields.Seconds("questStartLockoutDuration", questStartLockoutDuration);
    fields.Child("times", times);
}

bool StoryQuestDescription::CanStart(const QuestItem& questItem, DateTime now) const {
    if (!QuestDescription::CanStart(questItem, now)) {
        return false;
    }
    if (!times) {
        return true;
    }
    // Without an end the quest is refused. With an end at 12:00:00 and a lockout of 3600 seconds,
    // 10:59:59 still passes and 11:00:00 does not, since the comparison is strict.
    const std::optional<DateTime> end = times->GetActiveEndDateTime(now);
    return end && now < end->AddSeconds(-questStartLockoutDuration);
}

Ptr<Quest> StoryQuestDescription::CreateQuest(QuestItem& questItem) {
    return Make<StoryQuest>(questItem, this);
}

void OpportunityQuestDescription::DeclareFields(XmlFields& fields) {
    QuestDescription::DeclareFields(fields);
    fields.Seconds("discardTime", discardTime);
    fields.Seconds("duration", duration);
}

bool OpportunityQuestDescription::CanStart(const QuestItem& questItem, DateTime now) const {
    // GetActiveQuests returns a new list on each call, so both iterators below must come from this
    // one copy.
    const std::vector<Ptr<Quest>> active = questItem.GetActiveQuests();
    return CanStartBase(questItem, now) &&
           std::none_of(active.begin(), active.end(), [](Quest* quest) { return As<OpportunityQuest>(quest); });
}

bool OpportunityQuestDescription::CanStartBase(const QuestItem& questItem, DateTime now) const {
    // The qualified name bypasses the override. A plain CanStart would run the opportunity
    // version, which calls back here without end.
    return QuestDescription::CanStart(questItem, now);
}

Ptr<Quest> OpportunityQuestDescription::CreateQuest(QuestItem& questItem) {
    return Make<OpportunityQuest>(questItem, this);
}
