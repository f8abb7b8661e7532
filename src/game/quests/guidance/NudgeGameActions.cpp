/*
 * Plays nudge scripts as queued game actions, one step at a time. StartGameAction makes a fresh
 * run and NextScript drives it: the action waits on the events of one step, and the callback
 * either moves on to the next step or ends the run. Subclasses hang their own work on the started,
 * completed and dismissed hooks. The nudge on offer reports to analytics there and clears the
 * manager's offer, while the help of a quest task marks its task.
 */
#include "game/quests/guidance/NudgeGameActions.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/guidance/NudgeManager.h"
#include "game/quests/guidance/Nudges.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/tasks/QuestTask.h"

namespace {

void ReportNudge(AnalyticsEventName eventName, const NudgeScriptDescription* nudge) {
    ZarvoAnalyticsEvent event(eventName, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::nudgeName, nudge->Name());
    event.Send();
}

}  // namespace

void NudgeScriptGameAction::StartGameAction() {
    ScriptGroupDescription* group = GetDescription<NudgeScriptGameActionDescription>()->nudgeScriptDescription->scripts;
    // Without a group the item stays null, so NextScript finds no step and the action completes at
    // once, with the started hook still called before the completed one.
    if (group) {
        scriptGroupItem = group->CreateScriptGroupItem();
    }
    OnNudgeStarted();
    NextScript();
}

void NudgeScriptGameAction::NextScript() {
    // Passes over steps whose Start gives no behaviour, as there is nothing to wait for. If A
    // gives none and B gives one, the first call runs A, returns on B, and C is reached only once
    // B has finished.
    while (ScriptDescription* step = scriptGroupItem ? scriptGroupItem->NextScript() : nullptr) {
        if (ScriptBehaviour* behaviour = step->Start(Object())) {
            runningStep = behaviour;
            behaviour->finishEvent.Subscribe(this, &NudgeScriptGameAction::OnScriptFinished);
            behaviour->dismissEvent.Subscribe(this, &NudgeScriptGameAction::OnScriptDismissed);
            return;
        }
    }
    OnNudgeCompleted();
    OnGameActionCompleted();
}

void NudgeScriptGameAction::OnScriptFinished(ScriptBehaviour* /*behaviour*/) {
    // Must come before NextScript, which overwrites runningStep: the old step's subscriptions
    // could not be reached afterwards.
    StopListening();
    NextScript();
}

void NudgeScriptGameAction::OnScriptDismissed(ScriptBehaviour* /*behaviour*/) {
    StopListening();
    // The item cannot be null here, since the dismissed step was taken from it.
    scriptGroupItem->SkipRemainingScripts(Object());
    OnNudgeDismissed();
    OnGameActionCompleted();
}

void NudgeScriptGameAction::StopListening() {
    if (runningStep) {
        runningStep->finishEvent.UnsubscribeAll(this);
        runningStep->dismissEvent.UnsubscribeAll(this);
    }
    runningStep = nullptr;
}

void NudgeScriptGameAction::OnDestroyed() {
    StopListening();
}

StartNudgeGameActionDescription::StartNudgeGameActionDescription(NudgeDescription* nudge)
    : GameActionKindDescription(nudge) {}

void StartNudgeGameAction::OnNudgeStarted() {
    ReportNudge(AnalyticsEventName::nudgeAccept,
                GetDescription<NudgeScriptGameActionDescription>()->nudgeScriptDescription);
}

void StartNudgeGameAction::OnNudgeCompleted() {
    ReportNudge(AnalyticsEventName::nudgeComplete,
                GetDescription<NudgeScriptGameActionDescription>()->nudgeScriptDescription);
    if (NudgeManager* manager = NudgeManager::Instance()) {
        manager->RemoveActiveNudge();
    }
}

void StartNudgeGameAction::OnNudgeDismissed() {
    ReportNudge(AnalyticsEventName::nudgeExit,
                GetDescription<NudgeScriptGameActionDescription>()->nudgeScriptDescription);
    if (NudgeManager* manager = NudgeManager::Instance()) {
        manager->RemoveActiveNudge();
    }
}

QuestTaskNudgeGameActionDescription::QuestTaskNudgeGameActionDescription(QuestTask* questTask,
                                                                         NudgeScriptDescription* nudgeScript)
    : GameActionKindDescription(nudgeScript), questTask(questTask) {}

void QuestTaskNudgeGameAction::OnNudgeStarted() {
    // Marked at the start, so help that the player dismisses halfway counts as shown too.
    GetDescription<QuestTaskNudgeGameActionDescription>()->questTask->SetShowNudge();
}
