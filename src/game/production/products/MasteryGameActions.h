#pragma once

#include "game/quests/actions/CreateMenuGameAction.h"

class FoodBuilding;
class ProductItem;

/// Announces that a product is ready for its next mastery level.
class CreateProductLevelUnlockMenuGameActionDescription : public CreateMenuGameActionDescription {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/ProductLevelUnlockMenu";

    explicit CreateProductLevelUnlockMenuGameActionDescription(ProductItem* productItem);

    const Ptr<ProductItem> productItem;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class CreateProductLevelUnlockMenuGameAction : public CreateMenuGameAction {
public:
    void StartGameAction() override;
};

/// Takes the camera to a food building, changes its look there, and celebrates.
class WorkstationLevelUpGameActionDescription : public GameActionDescription {
public:
    explicit WorkstationLevelUpGameActionDescription(FoodBuilding* foodBuilding);

    const Ref<FoodBuilding> foodBuilding;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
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
