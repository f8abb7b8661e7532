// Steps that hold their group until something has happened.

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptDescription.h"

namespace {

/// Waits for so many seconds, or WHILE its `waitRequirements` hold, whichever is over first.
class WaitScriptDescription : public ScriptDescription {
public:
    // Both fields may be left out; OnStarted copes with either, both or neither.
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("seconds", seconds);
        fields.Child("waitRequirements", waitRequirements);
    }

    // Zero or less sets no time limit.
    float seconds = 0;
    Ptr<Requirements::RequirementGroup> waitRequirements;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class WaitScript : public ScriptBehaviour {
public:
    // Starts up to two waits side by side, and the first to end calls Finish. With seconds at 5
    // and requirements that lapse after 2, the step is over after 2; if they keep holding, after
    // 5.
    void OnStarted() override {
        const auto* step = GetDescription<WaitScriptDescription>();
        if (step->seconds > 0) {
            StartTask(WaitSeconds(step->seconds));
        }
        if (step->waitRequirements) {
            StartTask(WaitWhileSatisfied(step->waitRequirements));
        } else if (!(step->seconds > 0)) {
            // With neither a time nor requirements there is no task to call Finish, so the step
            // would hold its group for good.
            Finish();
        }
    }

private:
    Task WaitSeconds(float seconds) {
        co_await Seconds(seconds);
        Finish();
    }

    Task WaitWhileSatisfied(Ptr<Requirements::RequirementGroup> requirements) {
        // Checked again each frame. Requirements that do not hold at the first check end the step
        // without waiting for a frame.
        while (requirements->IsSatisfied()) {
            co_await NextFrame();
        }
        Finish();
    }
};

// Defined down here because it needs WaitScript complete, while WaitScript reads the fields of the
// description.
ScriptBehaviour* WaitScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<WaitScript>(parent);
}

class WaitEndOfFrameScript : public ScriptBehaviour {
public:
    // Begins in OnCreated, unlike the other scripts here, which begin in OnStarted; it reads
    // nothing from its description.
    void OnCreated() override { StartTask(Wait()); }

private:
    Task Wait() {
        co_await EndOfFrame();
        Finish();
    }
};

class WaitEndOfFrameScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override { return AddBehaviour<WaitEndOfFrameScript>(parent); }
};

/// Waits for the step's own requirements. They held when it was started, so it waits only if they have lapsed since.
class SatisfyRequirementScript : public ScriptBehaviour {
public:
    void OnStarted() override {
        Requirements::RequirementGroup* requirements = GetDescription()->requirements;
        // A dispatcher is made only for requirements that are unmet but can still be met. Missing,
        // met or impossible ones leave it null and the step finishes at once; waiting for
        // impossible ones would never end.
        if (requirements && !requirements->IsSatisfied() && requirements->PossibleToSatisfy()) {
            requirementEventDispatcher = requirements->CreateEventDispatcher();
        }
        if (requirementEventDispatcher) {
            requirementEventDispatcher->RequirementSatisfyEvent.Subscribe(this, &SatisfyRequirementScript::Finish);
        } else {
            Finish();
        }
    }

    void OnDestroyed() override {
        // The script made the dispatcher, so it also destroys it. It is null when there was
        // nothing to wait for.
        if (requirementEventDispatcher) {
            requirementEventDispatcher->Destroy();
        }
    }

private:
    Ptr<Requirements::RequirementEventDispatcher> requirementEventDispatcher;
};

class SatisfyRequirementScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override { return AddBehaviour<SatisfyRequirementScript>(parent); }
};

}  // namespace

// Ties each step's XML name to its description type. The names are what quest data is written
// with, so renaming one breaks the scripts that use it.
void RegisterWaitingSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<WaitScriptDescription>("wait");
    Steps::AddMapping<WaitEndOfFrameScriptDescription>("waitEndOfFrame");
    Steps::AddMapping<SatisfyRequirementScriptDescription>("satisfyRequirement");
}
