#pragma once

#include "game/quests/actions/CreateMenuGameAction.h"

class FoodBuilding;
class ProductItem;

class CreateProductLevelUnlockMenuGameAction : public CreateMenuGameAction {
public:
    void StartGameAction() override;
};

/// Announces that a product is ready for its next mastery level.
class CreateProductLevelUnlockMenuGameActionDescription
    : public GameActionKindDescription<CreateProductLevelUnlockMenuGameAction, CreateMenuGameActionDescription> {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/ProductLevelUnlockMenu";

    explicit CreateProductLevelUnlockMenuGameActionDescription(ProductItem* productItem);

    const Ptr<ProductItem> productItem;
};

class WorkstationLevelUpGameAction : public GameAction {
public:
    static constexpr float CAMERA_MOVE_MAX_DURATION = 1.5f;
    /// In world units a second.
    static constexpr float SPEED = 3;
    static constexpr float WAIT_DURATION = 2;

    void StartGameAction() override;

private:
    Task ShowNewLook(Ref<FoodBuilding> foodBuilding);
};

/// Takes the camera to a food building, changes its look there, and celebrates.
class WorkstationLevelUpGameActionDescription : public GameActionKindDescription<WorkstationLevelUpGameAction> {
public:
    explicit WorkstationLevelUpGameActionDescription(FoodBuilding* foodBuilding);

    const Ref<FoodBuilding> foodBuilding;
};
