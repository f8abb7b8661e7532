#pragma once

#include "game/quests/actions/GameAction.h"

class NudgeDescription;
class NudgeScriptDescription;
class QuestTask;
class ScriptBehaviour;
class ScriptGroupItem;

/// Plays a nudge script through the queue.
class NudgeScriptGameActionDescription : public GameActionDescription {
public:
    explicit NudgeScriptGameActionDescription(NudgeScriptDescription* nudgeScriptDescription)
        : nudgeScriptDescription(nudgeScriptDescription) {}

    const Ptr<NudgeScriptDescription> nudgeScriptDescription;
};

/// Plays the steps of a fresh run of the nudge's script itself: the run is not the script manager's, and is neither
/// saved nor journalled. A step that the player dismisses ends the run, after the remaining steps marked
/// `executeInSkip`.
class NudgeScriptGameAction : public GameAction {
public:
    void StartGameAction() override;
    void OnDestroyed() override;

protected:
    virtual void OnNudgeStarted() {}
    virtual void OnNudgeDismissed() {}
    virtual void OnNudgeCompleted() {}

private:
    void NextScript();
    void OnScriptFinished(ScriptBehaviour* behaviour);
    void OnScriptDismissed(ScriptBehaviour* behaviour);
    void StopListening();

    Ptr<ScriptGroupItem> scriptGroupItem;
    Ref<ScriptBehaviour> runningStep;
};

class StartNudgeGameAction;

/// The script of the nudge on offer, which the player has said yes to.
class StartNudgeGameActionDescription
    : public GameActionKindDescription<StartNudgeGameAction, NudgeScriptGameActionDescription> {
public:
    explicit StartNudgeGameActionDescription(NudgeDescription* nudge);
};

/// Reports how the player took the nudge, and ends its offer.
class StartNudgeGameAction : public NudgeScriptGameAction {
protected:
    void OnNudgeStarted() override;
    void OnNudgeDismissed() override;
    void OnNudgeCompleted() override;
};

class QuestTaskNudgeGameAction;

/// The help of a quest task, the first time the player asks its tool-tip for it.
class QuestTaskNudgeGameActionDescription
    : public GameActionKindDescription<QuestTaskNudgeGameAction, NudgeScriptGameActionDescription> {
public:
    QuestTaskNudgeGameActionDescription(QuestTask* questTask, NudgeScriptDescription* nudgeScript);

    const Ptr<QuestTask> questTask;
};

/// Journals that the task's help has been shown, so that the next request opens its link instead.
class QuestTaskNudgeGameAction : public NudgeScriptGameAction {
protected:
    void OnNudgeStarted() override;
};
