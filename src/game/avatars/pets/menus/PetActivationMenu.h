#pragma once

#include "game/production/functional/menus/FunctionalBuildingActivationMenu.h"

class BaseLoadingBar;
class PetColorEntry;
class PetHouseBuildingComponent;
class PetNameInput;

/// A pet house's activation menu: the house's stocking and levels, and the pet's bond, name and colour.
class PetActivationMenu : public BaseFunctionalBuildingActivationMenu {
public:
    static PetActivationMenu* Create(PetHouseBuildingComponent* petHouse, Building* building, OnActivate onActivate);

    void OnColorEntryClick();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    float GetUpgradeProgress() const override;
    std::string GetUpgradeProgressText() const override;
    void RefreshTitle() override;
    void CreateFunctionalBuildingIcon(FunctionalBuildingDescription* levelDescription) override;

private:
    PetHouseBuildingComponent& PetHouse() const;
    void ShowPet();
    /// Whether the next house waits for no more than the bond level that the heart's bar fills toward.
    bool IsNextHouseTheNextBondLevel() const;
    void RefreshColorEntry();
    void RefreshIcon();
    void OnNameUpdated();

    Ref<BaseLoadingBar> bondLevelBar;
    Ref<Label> bondLevelLabel;
    Ref<PetColorEntry> currentColorEntry;
    Ref<PetNameInput> petNameInput;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> icon;
    bool hasNameChanged = false;
};
