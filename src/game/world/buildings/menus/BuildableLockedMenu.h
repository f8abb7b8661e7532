#pragma once

#include "game/world/buildings/menus/BuildableMenu.h"

class BuildableBuilding;

/// Explains why a building's works cannot start yet.
class BuildableLockedMenu : public BuildableMenu {
public:
    static MenuBase* Create(BuildableBuilding* building);

    void Show(BuildableBuilding* building);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> levelLabel;
    /// What to do once the level is reached; shown only when a level is what the works wait for.
    Ref<Label> nextStepLabel;
};
