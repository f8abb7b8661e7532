/*
 * Starts script steps and ends the behaviours that play them. Start returns null both for a step
 * whose requirements fail and for an instant one, which has already run by then. A longer step
 * ends once, either finished or dismissed, and fires the matching event.
 */
#include "game/quests/scripts/ScriptDescription.h"

#include <utility>

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/ui/menus/MenuBase.h"

void ScriptDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("executeInSkip", executeInSkip);
    fields.Child("requirements", requirements);
}

ScriptBehaviour* ScriptDescription::Start(SceneObject* parent) {
    return AreRequirementsSatisfied() ? StartImpl(parent) : nullptr;
}

bool ScriptDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements);
}

ScriptBehaviour* InstantScriptDescription::StartImpl(SceneObject* /*parent*/) {
    Run();
    return nullptr;
}

void ScriptBehaviour::Finish() {
    // The flag is set before the hook runs, so a Dismiss or a second Finish from within OnFinish
    // does nothing.
    if (!std::exchange(hasEnded, true)) {
        OnFinish();
        Retire();
        finishEvent.Fire(this);
    }
}

void ScriptBehaviour::Dismiss() {
    if (!std::exchange(hasEnded, true)) {
        OnDismiss();
        Retire();
        dismissEvent.Fire(this);
    }
}

void ScriptBehaviour::FinishIfPlaying() {
    if (MainController::IsPlaying()) {
        Finish();
    }
}

void ScriptBehaviour::Retire() {
    StopAllTasks();
    SetEnabled(false);
    Destroy(this);
}

WaitForMenuScript* WaitForMenuScript::WaitFor(MenuBase* menu) {
    menuBase = menu;
    if (menu) {
        menu->disableEvent.Subscribe(this, &WaitForMenuScript::FinishIfPlaying);
    }
    return this;
}

void WaitForMenuScript::OnStarted() {
    // A menu that is missing or already closed may never fire its disable event, so the wait ends
    // here instead of hanging.
    if (!menuBase || !menuBase->IsShown()) {
        Finish();
    }
}
