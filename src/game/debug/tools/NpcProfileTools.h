#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class DefaultNpcServingOrdersPanel;
class IngredientItemDescription;
class Label;
class LayoutGrid;
class ScrollView;
class TextInput;

namespace Item {
class ServingOrderItem;
}

// The developer's tools for a character's saved state: the dishes on its tables, and loading and saving its profile.

/// Builds a character's serving orders by ingredient id, four dishes to an order at most. Nothing is journalled.
class CreateDefaultNpcServingOrderMenu : public MenuElement {
public:
    static constexpr int MAX_INGREDIENTS_PER_SERVING_ORDER_ITEM = 4;
    static constexpr const char* NOT_FOUND_TEXT = "Ingredient not found!";

    void Show();
    void OnChange();
    void OnConfirm();
    void OnAddIngredient();
    void CloseMenu();
    void RefreshOKButton();
    void RefreshAddButton();
    /// The first order with room, or a new one.
    Item::ServingOrderItem* GetOrCreateValidServingOrderItem();
    Item::ServingOrderItem* CreateServingOrderItem();

    const std::vector<Ptr<Item::ServingOrderItem>>& ServingOrderItems() const { return servingOrderItems; }
    bool IngredientFound() const { return ingredientFound; }

    void DeclareFields(Fields& fields) override;

private:
    Ref<TextInput> orderIngredientIdInput;
    Ref<SceneObject> enabledOKButton;
    Ref<SceneObject> disabledOKButton;
    Ref<Label> resultLabel;
    Ref<SceneObject> enabledAddButton;
    Ref<SceneObject> disabledAddButton;
    Ref<DefaultNpcServingOrdersPanel> defaultNpcServingOrdersPanel;
    bool ingredientFound = false;
    Ptr<IngredientItemDescription> currentIngredientItemDescription;
    std::vector<Ptr<Item::ServingOrderItem>> servingOrderItems;
};

/// The dishes of that menu's orders, in the order they were added; a tap takes one off.
class DefaultNpcServingOrdersPanel : public MenuElement {
public:
    void RefreshEntries();
    void CreateEntries();
    void RemoveEntries();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Template orderEntryTemplate;
    Ref<CreateDefaultNpcServingOrderMenu> createServingOrderMenu;
    bool started = false;
};

/// One dish of one order.
class DefaultNpcOrderIngredientEntry : public MenuElement {
public:
    void SetOrderItem(IngredientItemDescription* ingredient, Item::ServingOrderItem* orderItem,
                      DefaultNpcServingOrdersPanel* owner);
    void OnSelectClick();

    void DeclareFields(Fields& fields) override;
    SceneObject* IconContainer() const { return iconContainer; }

private:
    Ref<SceneObject> iconContainer;
    Ptr<IngredientItemDescription> ingredientItemDescription;
    Ptr<Item::ServingOrderItem> selectedServingOrderItem;
    Ref<DefaultNpcServingOrdersPanel> panel;
};

/// The stored character profiles, each loaded as the local player with a tap.
class LoadNpcProfileDebugMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<LayoutGrid> entriesGrid;
    Template profileEntryTemplate;
};

class LoadNpcProfileDebugEntry : public MenuElement {
public:
    void SetupEntry(const std::string& profileName, const std::string& savedPlayer);
    /// Loads the profile as the local player, marked as a character being edited, and opens its town.
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> profileLabel;
    std::string jsonSave;
};

/// Names the profile being edited.
class SaveNpcProfileDebugMenu : public MenuElement {
public:
    /// Stored profiles have no home yet, so there is nothing to write.
    void OnSaveButtonClicked() {}

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<TextInput> nameInput;
    Ref<TextInput> timeIdInput;
};

/// Marks that the local player is a character's profile being edited.
class EditingNpcProfileGameMode : public Component {};
