#pragma once

#include <string>

#include "game/quests/scripts/ScriptDescription.h"

/// <createMenu>: opens the menu of a template, and waits until it is closed. A step that opens another kind of menu
/// derives its behaviour from CreateMenuScript and starts it with StartCreateMenu.
class CreateMenuScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string prefab;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;

    template <class Behaviour>
    ScriptBehaviour* StartCreateMenu(SceneObject* parent) {
        return AddBehaviour<Behaviour>(parent);
    }
};

/// Opens its menu when it first runs, and takes the menu with it when it ends.
class CreateMenuScript : public WaitForMenuScript {
public:
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    /// Null when there is nothing to show.
    virtual MenuBase* CreateMenu();
};
