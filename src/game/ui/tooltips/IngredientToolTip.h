#pragma once

#include "engine/base/Event.h"
#include "game/ui/tooltips/ToolTipHook.h"

class IngredientItemDescription;

/// The base of tooltips that say what an ingredient is and where it comes from.
class IngredientToolTip : public ToolTipBase {
public:
    virtual void SetItemDescription(IngredientItemDescription* ingredient);

protected:
    Ptr<IngredientItemDescription> itemDescription;
};

/// Says it, and no more.
class IngredientDescriptionToolTip : public IngredientToolTip {};

/// Describes its ingredient. Without one it ignores taps.
class IngredientToolTipHook : public ToolTipHook {
public:
    /// Gives the ingredient to the hook on or under the target, if there is one. An id of anything else clears it.
    static void SetItem(SceneObject* target, IngredientItemDescription* ingredient);
    static void SetItem(SceneObject* target, int ingredientId);

    void OnClick() override;

    Event<> beforeClickEvent;

protected:
    ToolTipBase* CreateToolTip() override;

private:
    Ptr<IngredientItemDescription> itemDescription;
};
