#pragma once

#include "game/ui/menus/MenuElement.h"

class BaseLoadingBar;
class FoodTruckBuilding;
class Label;

namespace Item {
class FoodTruckComponent;
}

/// The parts of a menu that say how far the truck is from its next level. One of the containers shows at a time.
struct FoodTruckLevelStatus {
    void DeclareFields(Fields& fields);
    void Show(const Item::FoodTruckComponent& truck, bool mayUpgrade) const;

    Ref<SceneObject> maxLevelContainer;
    Ref<SceneObject> nextLevelContainer;
    Ref<Label> nextLevelLabel;
    Ref<BaseLoadingBar> orderBar;
    Ref<SceneObject> levelUpContainer;
};

/// What the truck's two main menus share: its level, which leads to the level-up menu.
class FoodTruckBaseMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    void Show(FoodTruckBuilding* building);

    Ref<FoodTruckBuilding> foodTruckBuilding;

private:
    void OnLevelButtonClicked();

    Ref<Label> levelLabel;
    FoodTruckLevelStatus levelStatus;
    Ref<MenuBase> levelUpMenu;
};
