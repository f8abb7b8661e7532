#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/Description.h"

class MenuBase;
class ScriptBehaviour;

namespace Requirements {
class RequirementGroup;
}

/// One step of a script group. A kind lives with the feature it serves, and joins ScriptXmlToTypeMappings there.
class ScriptDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Does nothing unless the step's requirements hold. Null when there is nothing to wait for.
    ScriptBehaviour* Start(SceneObject* parent);
    bool AreRequirementsSatisfied() const;

    /// The step runs even when its group is skipped or its nudge dismissed.
    bool executeInSkip = false;
    Ptr<Requirements::RequirementGroup> requirements;

protected:
    /// Does the step's work. One that takes time ends with `return AddBehaviour<WaitScript>(parent);`.
    virtual ScriptBehaviour* StartImpl(SceneObject* parent) = 0;

    template <class Behaviour>
    Behaviour* AddBehaviour(SceneObject* parent) {
        Behaviour* behaviour = parent->Add<Behaviour>();
        behaviour->scriptDescription = this;
        return behaviour;
    }
};

/// A step that is over as soon as it has run.
class InstantScriptDescription : public ScriptDescription {
protected:
    virtual void Run() = 0;

private:
    ScriptBehaviour* StartImpl(SceneObject* parent) final;
};

/// A step that takes time, as a component on its runner's object. The runner listens only once StartImpl has returned,
/// so OnStarted is the earliest place to finish.
class ScriptBehaviour : public Component {
public:
    /// Both stop the behaviour's hooks and tasks, destroy it and raise their event. Only the first such call counts.
    void Finish();
    void Dismiss();
    bool HasEnded() const { return hasEnded; }

    /// Null when the step is of another class, and in OnCreated.
    template <class T = ScriptDescription>
    T* GetDescription() const {
        return As<T>(scriptDescription);
    }

    Event<ScriptBehaviour*> finishEvent;
    Event<ScriptBehaviour*> dismissEvent;

protected:
    virtual void OnFinish() {}
    virtual void OnDismiss() {}

    /// For what a menu or a speech reports: their going with the scene must not advance the group.
    void FinishIfPlaying();

private:
    friend class ScriptDescription;

    void Retire();

    Ptr<ScriptDescription> scriptDescription;
    bool hasEnded = false;
};

/// A step that lasts until a menu closes: `AddBehaviour<WaitForMenuScript>(parent)->WaitFor(menu)`.
class WaitForMenuScript : public ScriptBehaviour {
public:
    /// Without an open menu the step finishes when it first runs. A subclass may also call this from its OnStarted,
    /// before the base's.
    WaitForMenuScript* WaitFor(MenuBase* menu);

    void OnStarted() override;

protected:
    Ref<MenuBase> menuBase;
};

template <class T, class Tag>
class DescriptionXmlToTypeMappings;
using ScriptXmlToTypeMappings = DescriptionXmlToTypeMappings<ScriptDescription, ScriptDescription>;
