#pragma once

#include "engine/base/Handles.h"
#include "engine/tasks/Task.h"
#include "game/production/functional/FunctionalBuilding.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/world/ground/GridPosition.h"

class BaseLoadingBar;
class ClipPlayer;
class GameActor;
class Label;
class PetBehaviour;
class PetHouseBuildingComponent;

namespace Item {
class BuildableBuildingComponent;
}

/// A pet house in the world. While it is stocked its pet walks the town; otherwise the pet lies at its door. A
/// collection that brings bond experience shows the bond bar over the house.
class PetBuilding : public FunctionalBuilding {
public:
    static constexpr std::string_view kBondLevelIndicator = "UI/Pets/BondLevelIndicator";
    static constexpr int kEntrySearchDistance = 5;

    PetHouseBuildingComponent& petBuildingComponent() const;
    PetBehaviour* WalkingPet() const { return petBehaviour; }
    /// The model at home; null when the look has none.
    SceneObject* Pet();
    /// Null unless a collection is being shown.
    SceneObject* BondLevelIndicator() const { return bondLevelIndicator; }

    GridPosition GetEntryPosition() const;
    GridPosition GetRandomPetEntryPosition() const;

    void OnDisabled() override;

protected:
    void Start() override;
    void Collect() override;
    void ShowMenu() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void TryCreatePet();
    void RefreshPetItems();
    void TryCreateBondLevelIndicator();
    void OnUnpacked(Item::BuildableBuildingComponent* construction);
    void OnPetArrivedHome(GameActor& pet);

    Ref<PetBehaviour> petBehaviour;
    Ref<SceneObject> bondLevelIndicator;
    Ref<SceneObject> pet;
};

/// The bar over a pet house that fills as bond experience lands on it, plays a level-up for every bond level gained,
/// lets the level's rewards fly out, and then goes. Rewards of levels it could not show are applied when it goes.
class BondLevelIndicator : public FlyIconTarget {
public:
    void SetPetHouseComponent(PetHouseBuildingComponent* petHouse);
    int ShownBondLevel() const { return bondLevel; }

    void OnFlyIconComplete() override;
    void OnRewardletStart() override;

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void RefreshBar();
    void OnBarComplete();
    Task Close();
    Task LevelUp();
    void ApplyUnshownRewards();

    Ref<Label> bondLevelLabel;
    Ref<ClipPlayer> contentAnimation;
    Ref<ClipPlayer> levelUpAnimation;
    Ref<SceneObject> levelUpContainer;
    std::string outroAnimation;
    Ref<BaseLoadingBar> progressBar;

    int bondLevel = 0;
    Ptr<PetHouseBuildingComponent> petHouseBuildingComponent;
    bool progressBarSet = false;
    int flyIconCount = 0;
    bool closing = false;
};
