/*
 * Shows one quest task with its progress and lets the player hand it in or pay to skip it. SetTask
 * binds the entry and must come first, since the other methods use the task unchecked. Both ways
 * of finishing end in OnTaskComplete, which updates the tooltip hook, the entry and then the
 * buttons of the panel around it.
 */
#include "game/quests/menus/QuestTaskEntry.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/items/costs/CostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/quests/menus/QuestPanels.h"
#include "game/quests/menus/QuestToolTips.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuUtils.h"

void QuestTaskEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("completeProgressLabel", completeProgressLabel);
    fields.Add("incompleteProgressLabel", incompleteProgressLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("skipCostIconContainer", skipCostIconContainer);
    fields.Add("skipCostLabel", skipCostLabel);
    fields.Add("completeButton", completeButton);
    fields.Add("skipButton", skipButton);
    fields.Add("completePanel", completePanel);
    fields.Add("incompletePanel", incompletePanel);
    fields.Operation("OnCompleteButtonClick", &QuestTaskEntry::OnCompleteButtonClick);
}

void QuestTaskEntry::SetTask(QuestTask& questTask) {
    task = &questTask;
    descriptionLabel->SetText(task->GetDescriptionText());
    // An entry can be given another task, so the old icon goes before the new one is made.
    MenuUtils::Clear(iconContainer);
    task->description->CreateIcon(iconContainer);
    QuestTaskToolTipHook::SetQuestTask(Object(), *task);
    Refresh();
}

void QuestTaskEntry::Refresh() {
    const bool isDone = task->IsComplete();
    completePanel->SetActive(isDone);
    incompletePanel->SetActive(!isDone);

    const int count = task->description->count;
    // A complete task shows its full count whatever its progress says: with a count of 5 and
    // progress of 3 the text is "3/5", and "5/5" once the task is complete.
    const std::string progress = fmt::format("{}/{}", isDone ? count : task->GetProgress(), count);
    completeProgressLabel->SetText(progress);
    incompleteProgressLabel->SetText(progress);
    if (isDone) {
        return;
    }

    const auto* delivery = As<ConsumeIngredientTask>(task);
    const bool canHandIn = delivery && delivery->CanComplete();
    completeButton->SetActive(canHandIn);
    // Handing in takes precedence, so the two buttons never show together, and neither shows when
    // the task allows neither.
    skipButton->SetActive(!canHandIn && task->CanSkip());
    // The cost is read only for a visible skip button.
    if (skipButton->IsActiveSelf()) {
        ZarvoMenuUtils::SetCost(task->GetSkipCost(), skipCostIconContainer, skipCostLabel);
    }
}

void QuestTaskEntry::TrySkip() {
    if (task->TrySkip()) {
        OnTaskComplete();
    }
}

void QuestTaskEntry::OnCompleteButtonClick() {
    auto* delivery = As<ConsumeIngredientTask>(task);
    // Only ingredient deliveries are handed in by this button; for other tasks the click has no
    // effect.
    if (delivery && delivery->TryComplete()) {
        OnTaskComplete();
    }
}

void QuestTaskEntry::OnTaskComplete() {
    QuestTaskToolTipHook::SetQuestTask(Object(), *task);
    Refresh();
    // The call is virtual, so on an opportunity quest it also updates the discard button, which
    // goes away once the quest can be completed.
    if (auto* panel = Object()->GetInParents<ActiveQuestPanel>()) {
        panel->RefreshButtons();
    }
}

Ref<QuestTaskEntry> SkipQuestTaskButton::Entry() const {
    return Object()->GetInParents<QuestTaskEntry>();
}

Ptr<CostGroupDescription> SkipQuestTaskButton::GetCost() {
    const Ptr<CostDescription> cost = Entry()->GetTask().GetSkipCost();
    // A task without a skip cost gives null rather than an empty group.
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}
