#include "game/quests/tasks/QuestTask.h"

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/templates/Template.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"

namespace Texts = Utils::LocalizationUtils;
using Parameter = AnalyticsEventParameter;

void QuestTaskDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("count", count);
    fields.Attribute("text", text);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("tooltip", tooltip);
    fields.Attribute("nudgeScriptId", nudgeScriptId);
}

SceneObject* QuestTaskDescription::CreateIcon(SceneObject* parent) const {
    return iconPrefab.empty() ? nullptr : Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

QuestTask::QuestTask(Quest& quest, QuestTaskDescription* description)
    : description(description), quest(&quest), questDescription(quest.description), questItem(&quest.GetQuestItem()) {}

Quest& QuestTask::GetQuest() const {
    return *quest;
}

LocalPlayer& QuestTask::Owner() const {
    return *Ref<LocalPlayer>(questItem->Owner());
}

Ptr<CostDescription> QuestTask::GetSkipCost() const {
    const int missingSteps = description->count - GetProgress();
    return CanSkip() && !IsComplete() ? Make<CashCostDescription>(GetSkipCash() * missingSteps) : nullptr;
}

bool QuestTask::TrySkip() {
    const Ptr<CostDescription> cost = GetSkipCost();
    if (!cost) {
        return false;
    }
    const int missingSteps = description->count - GetProgress();
    GemSpendAnalyticsEvent spend(&Owner(), GemSpendGameAction::QuestTaskComplete, GemSpendType::Task,
                                 GemSpendGameFeature::Quests);
    spend.AddParam(Parameter::questID, quest->Id());
    spend.AddParam(Parameter::questName, quest->description->Name());
    spend.AddParam(Parameter::questTaskID, description->id);
    spend.AddParam(Parameter::progressRemainingPerc, missingSteps / std::max<double>(description->count, 1));
    if (!cost->TryDeductFromPlayer(Owner(), &spend)) {
        return false;
    }
    Skip();

    const auto completed = quest->CreateQuestAnalyticsEvent(AnalyticsEventName::questTaskCompleted);
    completed->CopyNullCheckedParamFrom(Parameter::spentEarnedGems, spend);
    completed->CopyNullCheckedParamFrom(Parameter::spentPurchasedGems, spend);
    SendQuestTaskCompletedAnalyticsEvent(*completed, missingSteps);
    spend.Send();
    SkippedEvent.Fire(this);
    return true;
}

void QuestTask::SetShowNudge() {
    nudgeShown = true;
    ValidationManager::Instance()->SetQuestTaskNudge(quest->Id(), description->id);
}

std::string QuestTask::GetDescriptionText() const {
    SetReplacementText();
    return Texts::Get(description->text);
}

std::string QuestTask::GetTooltipText() const {
    SetReplacementText();
    return Texts::Get(description->tooltip);
}

void QuestTask::SetReplacementText() const {
    Texts::SetTempReplacementText("count", description->count);
}

void QuestTask::SetReplacementName(std::string_view placeholder, int descriptionId) {
    if (const Description* named = descriptionId > 0 ? DescriptionDatabase::FindDescription(descriptionId) : nullptr) {
        Texts::SetTempReplacementText(placeholder, Texts::Get(named->Name()));
    }
}

std::string QuestTask::GetAnalyticsQuestTaskType() const {
    return TypeName(typeid(*this));
}

void QuestTask::ReportCompleted() const {
    const auto completed = quest->CreateQuestAnalyticsEvent(AnalyticsEventName::questTaskCompleted);
    SendQuestTaskCompletedAnalyticsEvent(*completed, std::nullopt);
}

void QuestTask::SendQuestTaskCompletedAnalyticsEvent(AnalyticsEvent& event, std::optional<int> skippedSteps) const {
    event.AddParam(Parameter::questTaskStepsCount, description->count);
    event.AddParam(Parameter::questTaskID, description->id);
    event.AddParam(Parameter::questTaskSkipped, skippedSteps.has_value());
    event.AddParam(Parameter::questTaskType, GetAnalyticsQuestTaskType());
    quest->PopulateQuestHoursLeftAnalyticsParameter(event);
    if (skippedSteps) {
        event.AddParam(Parameter::questTaskStepsSkippedCount, *skippedSteps);
    }
    event.Send();
}

Ptr<Utils::JsonNode> QuestTask::WriteSaveData() {
    const Ptr<QuestTaskNode> node = CreateQuestTaskNode();
    PopulateQuestTaskNode(*node);
    return node;
}

void QuestTask::PopulateQuestTaskNode(QuestTaskNode& node) const {
    node.id = description->id;
    node.nudge = nudgeShown;
}

void QuestTask::ReadSaveData(const Utils::JsonNode& record) {
    nudgeShown = RecordAs<QuestTaskNode>(record).nudge;
}
