#pragma once

#include <vector>

#include "game/ui/pickers/Picker.h"

class ItemDescription;
class Label;

/// The base of menus that let the player pick a kind of item.
class SelectItemMenu : public PickerMenu {
public:
    static constexpr std::string_view HUD_GAME_OBJECT_GROUP_NAME = "SelectItemMenu";

protected:
    SelectItemMenu() : PickerMenu(HUD_GAME_OBJECT_GROUP_NAME) {}
};

/// The base of its tabs' panels. Each opens at the start of its list.
class SelectItemPanel : public PickerPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual std::vector<Ptr<ItemDescription>> GetSelectableItemDescriptions() = 0;
    virtual void OnSelectIngredientPanelEnable() { SlideMenuOut(); }
    virtual void OnSelectIngredientPanelDisable() {}

    std::vector<Ptr<ItemDescription>> selectedItemDescriptions;
};

/// The base of their entries.
class SelectItemEntry : public Component {
public:
    virtual void OnSelectClick() = 0;
    virtual void SetItemDescription(ItemDescription* description);

    void DeclareFields(Fields& fields) override;

protected:
    Ref<SceneObject> iconContainer;
    Ref<Label> amountLabel;
    Ptr<ItemDescription> itemDescription;
};

/// Marks an entry's button, for the tutorial to find.
class SelectItemButton : public Component {};
