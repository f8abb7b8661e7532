#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "game/market/shop/cells/BuildingShopEntry.h"
#include "game/market/shop/cells/UnlockedBuildingEntry.h"

class Label;
class LocalPlayer;
class PetPartItemDescription;

namespace Item {
class BuildingItem;
}

/// A pet house's face: its pet in front, showing off the coats that need no bond, one after another.
class PetBuildingShopEntry : public FunctionalBuildingShopEntry {
public:
    /// The coat on show, which a pet dragged out of the cell wears. Null when the pet has none.
    PetPartItemDescription* PetColorItemSelected() const { return petColorItemSelected; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

protected:
    int GetStashCount() const override { return 0; }
    SceneObject* RefreshIcon() override;

private:
    void StartPetAnimation();
    void ApplyColor(PetPartItemDescription* color);
    Task CycleColors(std::vector<Ptr<PetPartItemDescription>> colors);

    float colorPreviewDuration = 3;
    Ref<SceneObject> petIcon;
    Ptr<PetPartItemDescription> petColorItemSelected;
    TaskHandle colorCycle;
};

/// Drags out a pet house whose pet wears the coat on show, under a name of its own.
class UnlockedPetBuildingEntry : public UnlockedBuildingEntry {
public:
    void OnItemDragStart() override;
};

/// The face of a pet house that waits in the stash: the pet's own name, and the house as it was put away.
class PetStashedShopEntry : public MenuElement {
public:
    void SetPetBuildingItem(Item::BuildingItem* petHouse);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    virtual void RefreshIcon();

private:
    void Refresh();

    Ref<SceneObject> buildingIconContainer;
    Ref<Label> nameLabel;
    Ptr<Item::BuildingItem> petBuildingItem;
    bool started = false;
};

/// Takes that very pet house out of the stash and into the world.
class PetStashedEntry : public UnlockedShopEntry {
public:
    /// In the order of the stash.
    static std::vector<Item::BuildingItem*> StashedPetHouses(LocalPlayer& player);

    void SetPetBuildingItem(Item::BuildingItem* petHouse) { petBuildingItem = petHouse; }
    void OnItemDragStart() override;
    void OnItemDragEnd() override;

private:
    Ptr<Item::BuildingItem> petBuildingItem;
};
