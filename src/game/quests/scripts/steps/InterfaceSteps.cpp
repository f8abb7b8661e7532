// Steps that narrow what the player sees and can do. Nothing undoes them but another step.

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"

namespace {

// The switch is not tied to the group that sets it. If the group is skipped, a later enabling step
// runs only when it is marked `executeInSkip`; otherwise the shortcuts stay off.
class DisableKeyboardShortcutsScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { KeyboardShortcutSettings::SetDisableKeyboardShortcuts(true); }
};

// Sets the same switch as the step above, so the last of the two to run decides, whichever group
// it belongs to.
class EnableKeyboardShortcutsScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { KeyboardShortcutSettings::SetDisableKeyboardShortcuts(false); }
};

/// The step's name is the object's path from the HUD's root.
class SetHudGameObjectActiveDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        // The field starts as false, so a step has to say active to show its object.
        fields.Attribute("active", active);
    }

protected:
    void Run() override { HudGameObjectGroups::Instance()->SetChildActive(Name(), active); }

private:
    bool active = false;
};

// Switches a whole named group of HUD objects, where the step above addresses a single object by
// its path.
class SetHudGameObjectGroupActiveDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("groupName", groupName);
        fields.Attribute("active", active);
    }

protected:
    void Run() override { HudGameObjectGroups::Instance()->SetGroupActive(groupName, active); }

private:
    std::string groupName;
    bool active = false;
};

// Keeps no states of its own and only names the group; what is restored is held by
// HudGameObjectGroups. The name therefore has to be the one that the switching step used.
class RestoreHudGameObjectGroupActiveStatesDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("groupName", groupName);
    }

protected:
    void Run() override { HudGameObjectGroups::Instance()->RestoreActiveStates(groupName); }

private:
    std::string groupName;
};

// Shares one visibility setting with the hiding step below. Neither counts its calls, so one
// showing step follows any number of hiding ones.
class ShowBadgeIconsScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { IngameBadgeIconManager::Instance()->SetVisible(true); }
};

class HideBadgeIconsScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { IngameBadgeIconManager::Instance()->SetVisible(false); }
};

// Works on objects that finders locate, so it is not limited to the HUD.
class SetGameObjectsActiveScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        // Unlike the HUD steps, this one defaults to true, so hiding needs an explicit false.
        fields.Attribute("active", active, true);
        fields.Kinds<FindGameObjectXmlToTypeMappings>(finders);
    }

protected:
    void Run() override {
        // The objects are looked up when the step runs, not when the XML is read, so the finders
        // search the scene as the earlier steps have left it.
        for (const FindGameObjectDescription* finder : finders) {
            MenuUtils::SetActive(finder->FindGameObject(), active);
        }
    }

private:
    bool active = true;
    std::vector<Ptr<FindGameObjectDescription>> finders;
};

// Pauses or resumes the action queue. The field starts as false, so a step without the attribute
// resumes it. A pause outlasts the group, so a matching step has to end it.
class PauseGameActionsScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("paused", paused);
    }

protected:
    void Run() override { GameActionQueue::Instance()->SetPaused(paused); }

private:
    bool paused = false;
};

// Asks the queue to remove actions of this one kind, whichever step or feature queued them. It
// acts once, so an action queued later is not affected.
class RemoveIngredientLinkableToolTipGameActionScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { GameActionQueue::Instance()->RemoveActions<OpenToolTipLinkGameActionDescription>(); }
};

}  // namespace

// The strings are the element names used in the XML. Renaming one here without changing the data
// makes each group that uses the old name end at that step.
void RegisterInterfaceSteps() {
    using Steps = ScriptXmlToTypeMappings;
    // These two kinds are declared in InputScriptDescriptions.h and only registered here.
    Steps::AddMapping<DisableInputsScriptDescription>("disableInputs");
    Steps::AddMapping<EnableInputsScriptDescription>("enableInputs");
    Steps::AddMapping<DisableKeyboardShortcutsScriptDescription>("disableKeyboardShortcuts");
    Steps::AddMapping<EnableKeyboardShortcutsScriptDescription>("enableKeyboardShortcuts");
    Steps::AddMapping<SetHudGameObjectActiveDescription>("setHudGameObjectActive");
    Steps::AddMapping<SetHudGameObjectGroupActiveDescription>("setHudGameObjectGroupActive");
    Steps::AddMapping<RestoreHudGameObjectGroupActiveStatesDescription>("restoreHudGameObjectGroupActiveStates");
    Steps::AddMapping<ShowBadgeIconsScriptDescription>("showBadgeIcons");
    Steps::AddMapping<HideBadgeIconsScriptDescription>("hideBadgeIcons");
    Steps::AddMapping<SetGameObjectsActiveScriptDescription>("setGameObjectsActive");
    Steps::AddMapping<PauseGameActionsScriptDescription>("pauseGameActions");
    Steps::AddMapping<RemoveIngredientLinkableToolTipGameActionScriptDescription>(
        "removeIngredientLinkableToolTipGameAction");
}
