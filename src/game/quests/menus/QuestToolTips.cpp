/*
 * Explains a quest task in a tooltip and can lead the player to where it is done. The hook keeps
 * the task while it is incomplete and builds the tooltip on demand, with a button when the task
 * has a link. That button closes the menu around the tooltip and queues an action that runs the
 * task's nudge script or opens its link.
 */
#include "game/quests/menus/QuestToolTips.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/guidance/NudgeGameActions.h"
#include "game/quests/guidance/Nudges.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/ui/menus/MenuBase.h"

namespace {

constexpr const char* kPlainTemplate = "UI/ToolTips/QuestTaskToolTip";
constexpr const char* kLinkedTemplate = "UI/ToolTips/QuestTaskLinkToolTip";

void ReportShowMe(const QuestTask& task) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, DisplayText(AnalyticsUIType::QuestGuide));
    event.AddParam(AnalyticsEventParameter::UIType, DisplayText(AnalyticsUIType::QuestGuide));
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::QuestShowMe));
    event.AddParam(AnalyticsEventParameter::questName, task.GetQuestDescription()->Name());
    event.AddParam(AnalyticsEventParameter::questTaskID, task.description->id);
    event.Send();
}

}  // namespace

void QuestTaskToolTip::DeclareFields(Fields& fields) {
    ToolTipBase::DeclareFields(fields);
    fields.Operation("OnOpenButtonClick", &QuestTaskToolTip::OnOpenButtonClick);
}

void QuestTaskToolTip::SetQuestTask(QuestTask& task) {
    questTask = &task;
    SetText(task.GetTooltipText());
}

void QuestTaskToolTip::OnOpenButtonClick() {
    // The link is made anew at each click, so it can be missing even if there was one when the
    // tooltip was built.
    const Ptr<ToolTipLink> link = IsTutorialMode() ? nullptr : questTask->CreateToolTipLink();
    if (!link) {
        return;
    }
    if (auto* menu = Object()->GetInParents<MenuBase>()) {
        menu->Deactivate();
    }
    auto* nudgeScript =
        DescriptionDatabase::FindDescription<NudgeScriptDescription>(questTask->description->nudgeScriptId);
    // The nudge script is preferred, but only if it exists and the task can show it now; otherwise
    // the plain link is queued.
    if (nudgeScript && questTask->CanShowNudge()) {
        GameActionQueue::Instance()->QueueAction(Make<QuestTaskNudgeGameActionDescription>(questTask, nudgeScript));
    } else {
        GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
    }
    ReportShowMe(*questTask);
}

void QuestTaskToolTipHook::SetQuestTask(SceneObject* target, QuestTask& task) {
    auto* hook = FindHook<QuestTaskToolTipHook>(target);
    if (!hook) {
        return;
    }
    const bool isOpen = !task.IsComplete();
    // Cleared for a complete task, so CreateToolTip has nothing to build from even if it is still
    // called.
    hook->questTask = isOpen ? &task : nullptr;
    hook->SetEnabled(isOpen);
    // The collider is optional. It is switched along with the hook, so a finished task stops
    // taking taps there.
    if (auto* tapArea = hook->Object()->Get<BoxCollider>()) {
        tapArea->SetEnabled(isOpen);
    }
}

ToolTipBase* QuestTaskToolTipHook::CreateToolTip() {
    if (!questTask) {
        return nullptr;
    }
    // On a visit to a friend the plain template is used even for a task with a link, which leaves
    // the tooltip without its button.
    const bool isLinked = !MainController::IsVisitingFriend() && questTask->CreateToolTipLink();
    auto* toolTip = CreateFromTemplate<QuestTaskToolTip>(isLinked ? kLinkedTemplate : kPlainTemplate);
    if (toolTip) {
        toolTip->SetQuestTask(*questTask);
    }
    return toolTip;
}

void ToolTipOpenQuestMenu::Open() {
    // With no quest given, the carousel chooses the entry to centre itself.
    QuestNavigationMenu::Create(nullptr);
    FireOpenEvent();
}
