#pragma once

#include <string>

#include "game/quests/scripts/ScriptDescription.h"

/// <createMenu>: opens the menu of a template, and waits until it is closed.
class CreateMenuScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Called when the step first runs. Null when there is nothing to show.
    virtual MenuBase* CreateMenu();

    std::string prefab;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};
