#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "game/ui/menus/MenuElement.h"

class FoodTruckOrderIngredient;
class FoodTruckOrderItem;
class Label;

/// Says at which level something opens.
class LevelPadlock : public Component {
public:
    void SetLevel(int level);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> label;
};

/// One line in the truck's menu. At most one entry is selected at a time.
class FoodTruckEntry : public MenuElement {
public:
    void SetOrder(FoodTruckOrderItem* newOrder, FoodTruckOrderIngredient* line);
    FoodTruckOrderIngredient* Ingredient() const;
    bool IsSelected() const;
    /// On a friend's truck, a line that asks for help and that the player's level lets him fill.
    bool IsOpenToVisitor() const { return !isClosedToVisitor; }
    void Refresh();
    void Completed();

    void DeclareFields(Fields& fields) override;

    /// With null when the selection is cleared.
    Event<FoodTruckEntry*> orderSelectionEvent;
    Event<FoodTruckOrderItem*> onIngredientComplete;

private:
    void Toggle();
    void DisableObjectForVisitors();

    Ref<Label> quantityLabel;
    Ref<SceneObject> mainContainer;
    Ref<SceneObject> completedContents;
    Ref<SceneObject> incompletedContents;
    Ref<SceneObject> normalBackground;
    Ref<SceneObject> selectedBackground;
    Ref<SceneObject> helpIcon;
    std::vector<Ref<SceneObject>> iconContainers;
    Ref<SceneObject> completedIconContainer;
    Color completedSpriteColor;
    /// It holds a UserBadge.
    Ref<SceneObject> helperFrame;
    Ref<LevelPadlock> padlock;

    Ptr<FoodTruckOrderItem> order;
    Ptr<FoodTruckOrderIngredient> ingredient;
    bool isClosedToVisitor = false;
};
