#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "game/ui/tooltips/ToolTipBase.h"

class ItemDescription;

namespace Item {
class FoodBuildingComponent;
}

/// The dishes that wait under a food building, the newest on the left.
class FoodBuildingCompletedProductPanel : public Component {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override { Refresh(); }

    Ptr<Item::FoodBuildingComponent> foodBuildingComponent;

private:
    float spacing = 40;
    /// What each dish lies on. Its child Icon takes the dish.
    Template plateTemplate;
};

/// Shows which event a food building cooks for.
class FoodBuildingGuildEventBadge : public Component {
public:
    void SetEventItemDescription(ItemDescription* eventDescription);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
};

/// A tooltip that is kept for the next time.
class FoodBuildingNameToolTip : public ToolTipBase {
protected:
    void OnComplete() override { SetActive(false); }
};
