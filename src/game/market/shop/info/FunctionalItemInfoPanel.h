#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/templates/Template.h"
#include "game/market/shop/cells/ShopItemEntry.h"
#include "game/market/shop/info/FunctionalItemInfo.h"

class LayoutGrid;
class MenuBase;
class Sprite;

/// A cell with a button that opens the information panel, of which all such cells share one.
class ShopFunctionalItemEntry : public ShopItemEntry {
public:
    void Refresh() override;
    void OnInfoButtonClicked();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<SceneObject> infoButton;
};

class FunctionalItemInfoLevelStar : public Component {
public:
    void Show(bool animate);
    void Hide();

    void DeclareFields(Fields& fields) override;

private:
    float fillDuration = 1;
    Ref<Sprite> fillStarSprite;
    Tween filling;
};

/// Slides in from the right to say what a functional building does, and walks through its levels. It destroys itself
/// when it has closed.
class FunctionalItemInfoPanel : public Component {
public:
    static FunctionalItemInfoPanel* Create();
    /// Closes the one that the shop's cells share, when it is out.
    static void CloseShared();

    void OpenPanel();
    void ClosePanel();
    void SetupPanel(const FunctionalItemInfo& building, ShopFunctionalItemEntry* entry);
    void SetPanelOffset(float x);
    ShopFunctionalItemEntry* SelectedEntry() const { return selectedEntry; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnPress(bool down);
    void CloseAfter(float seconds);
    Task Close(float delay);
    Task SwitchIcons();

    Ref<SceneObject> buildingIconContainer;
    Ref<SceneObject> content;
    Ref<SceneObject> ingredientIconContainer;
    Template levelStar;
    Ref<Label> descriptionLabel;
    Ref<Label> durationLabel;
    Ref<Label> ingredientAmountLabel;
    Ref<LayoutGrid> levelStarsGrid;
    float durationBeforePanelClose = 10;
    float durationBetweenIconSwitch = 1.5f;
    float panelAnimationDuration = 1;

    TaskHandle closing;
    TaskHandle switching;
    Vec3 initialContentLocalPosition;
    std::vector<Ref<SceneObject>> icons;
    std::vector<Ref<FunctionalItemInfoLevelStar>> levelStars;
    Ref<ShopFunctionalItemEntry> selectedEntry;
    /// The menu on top when it opened, while it is open.
    Ref<MenuBase> openedOver;
};

/// Shows the icons of a functional building's levels in turn, for cells outside the shop.
class FunctionalBuildingLevelIconsAnimationEntry : public Component {
public:
    void SetAnimation(const FunctionalItemInfo& building, SceneObject* iconsContainer);

    void DeclareFields(Fields& fields) override;

private:
    Task SwitchIcons();

    float durationBetweenIconSwitch = 1.5f;
    std::vector<Ref<SceneObject>> icons;
};
