#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AmountCostDescription;
class CostDescription;
class CostGroupDescription;
class Label;
class LayoutGrid;
class LocalPlayer;
class Template;

namespace ZarvoMenuUtils {

/// Like MenuUtils::SetPrice, but a cost in items shows how many the player has, and keeps that up to date.
void SetCost(CostDescription* cost, SceneObject* iconContainer, Label* label);
/// One copy of the template, which holds a CostIcon, for each cost. UI/Costs/CostIcon is such a template.
void SetCostsToGrid(const std::vector<Ptr<CostDescription>>& costs, LayoutGrid* grid, const Template& costIconTemplate);
void SetCostsToGrid(const CostGroupDescription* costs, LayoutGrid* grid, const Template& costIconTemplate);

}  // namespace ZarvoMenuUtils

/// One cost, as an icon and a text.
class CostIcon : public Component {
public:
    void SetCost(CostDescription* cost) { ZarvoMenuUtils::SetCost(cost, costIconContainer, costLabel); }
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
};

/// One cost, as an icon and its bare amount.
class AmountCostIconEntry : public Component {
public:
    virtual void SetAmountCostDescription(AmountCostDescription* cost, LocalPlayer& player);
    void DeclareFields(Fields& fields) override;

protected:
    Ref<SceneObject> iconContainer;
    Ref<Label> quantityLabel;
};
