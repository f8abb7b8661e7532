#pragma once

#include "game/ui/tooltips/IngredientToolTip.h"
#include "game/ui/tooltips/ToolTipLink.h"

class Building;
class Description;
class FoodBuildingLocal;
class IngredientItemDescription;

/// Leads to where an ingredient is made, as far as the player can get there now.
class ToolTipOpenIngredientProducer : public ToolTipLink {
public:
    /// The ingredient may be null.
    ToolTipOpenIngredientProducer(Description* producer, IngredientItemDescription* ingredient);
    explicit ToolTipOpenIngredientProducer(int ingredientId);

    void Open() override;

private:
    bool TryOpenThoughtsMenu() const;
    /// The club event's planner, when its thought slots grow the ingredient.
    bool TryOpenPlanner();
    void OpenMenuOf(Building& building) const;
    bool HasProductWaiting(const FoodBuildingLocal& foodBuilding) const;
    /// A completed social product that gives the ingredient waits at the mailbox.
    bool HasSocialProductWaiting() const;

    Ptr<IngredientItemDescription> ingredient;
    Ptr<Description> producer;
};

/// Opens the thoughts menu of the first avatar.
class ToolTipOpenThoughtsMenu : public ToolTipLink {
public:
    void Open() override;
};

/// Says where an ingredient comes from, and has a button that leads there.
class IngredientLinkableToolTip : public IngredientToolTip {
public:
    void SetItemDescription(IngredientItemDescription* ingredient) override;
    void OpenProducer();

    void DeclareFields(Fields& fields) override;

private:
    Ptr<Description> producerDescription;
};
