#pragma once

#include "engine/scene/Component.h"

class FunctionalBuilding;
class Label;

/// The badge over a friend's working building: a plain hand until the building is tapped, then the help cost and the
/// button that pays it.
class FunctionalBuildingHelpEntry : public Component {
public:
    void SetFunctionalBuildingComponent(FunctionalBuilding* building);
    void RefreshCost();
    void OnFunctionalBuildingClicked();
    void OnHelpButtonClicked();
    void TryHelp(bool withCash);
    void OnBackgroundLayerClick();
    void OnBackgroundLayerDragStart();

    void DeclareFields(Fields& fields) override;

private:
    void ShowCostView(bool show);

    Ref<SceneObject> costIndicatorContainer;
    Ref<SceneObject> simpleIndicatorContainer;
    Ref<Label> costLabel;
    Ref<SceneObject> iconCostContainer;
    Ref<FunctionalBuilding> functionalBuilding;
};

/// The invisible layer behind the help badge, which closes its cost view.
class FunctionalBuildingHelpBackgroundLayer : public Component {
public:
    void OnClick();
    void OnDragStart();

    void DeclareFields(Fields& fields) override;

private:
    Ref<FunctionalBuildingHelpEntry> helpEntry;
};
