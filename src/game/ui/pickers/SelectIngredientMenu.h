#pragma once

#include "game/ui/pickers/Picker.h"

class Label;
namespace Item {
class BaseItem;
}

/// The base of menus that let the player pick one of his tradable ingredients.
class SelectIngredientMenu : public PickerMenu {
public:
    static constexpr std::string_view HUD_GAME_OBJECT_GROUP_NAME = "SelectIngredientMenu";

    virtual void OnSelectItem(Item::BaseItem* item) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    SelectIngredientMenu() : PickerMenu(HUD_GAME_OBJECT_GROUP_NAME) {}

    virtual void OnSelectIngredientMenuEnable() {}
    virtual void OnSelectIngredientMenuDisable() {}

    Ptr<Item::BaseItem> selectedItem;
};

/// Lists what can be traded from the fridge or the pantry. It opens where it was left.
class SelectIngredientPanel : public PickerPanel {
public:
    void OnEnabled() override;

private:
    bool IsListed(const Item::BaseItem& item) const;
};

/// One owned ingredient, with its count.
class SelectIngredientEntry : public Component {
public:
    void SetItem(Item::BaseItem* ownedItem);
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> amountLabel;
    Ptr<Item::BaseItem> item;
};

/// Marks an entry's button, for the tutorial to find.
class SelectIngredientButton : public Component {};
