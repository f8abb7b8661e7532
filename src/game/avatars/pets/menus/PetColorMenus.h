#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class MenuBase;
class PetHouseBuildingComponent;
class PetPartItemDescription;
class Sprite;

/// One fur colour. Below its bond level it shows its lock and the level, and takes no taps.
class PetColorEntry : public MenuElement {
public:
    using ClickCallback = std::function<void(PetColorEntry*)>;

    void Setup(PetHouseBuildingComponent* petHouse, PetPartItemDescription* part, ClickCallback onClick);
    void Refresh();
    void SetSelected(bool selected);
    bool IsLocked() const;
    PetPartItemDescription* Part() const { return petPartItemDescription; }
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> selectedBackground;
    Ref<Sprite> colorSprite;
    Ref<Label> levelLabel;
    Ref<SceneObject> lockContainer;
    ClickCallback clickCallback;
    Ptr<PetHouseBuildingComponent> petHouseBuildingComponent;
    Ptr<PetPartItemDescription> petPartItemDescription;
};

/// The pet's fur colours in the order of the shop, one of them chosen.
class PetColorSelector : public MenuElement {
public:
    void SetPetDescription(PetHouseBuildingComponent* petHouse, PetPartItemDescription* current);
    PetColorEntry* FindEntry(const PetPartItemDescription* part) const;

    void DeclareFields(Fields& fields) override;

    Event<PetPartItemDescription*> PetColorItemSelectedEvent;

private:
    void OnEntryClicked(PetColorEntry* entry);

    Ref<LayoutGrid> colorsGrid;
    Template colorEntryPrefab;
    Ref<PetColorEntry> selectedPetColorEntry;
};

/// A purchase dialog that shows the pet in the colour being chosen.
class BasePetColorConfirmMenu : public PurchaseConfirmMenu {
public:
    virtual void Show(PetHouseBuildingComponent* petHouse, std::string_view text, Costs costs, MenuBase* prevMenu,
                      Callback confirmed);
    PetPartItemDescription* ChosenColor() const { return petColorItemDescription; }

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    virtual void OnPetColorItemSelected(PetPartItemDescription* part);
    void CreatePetIcon();

    Ref<Label> nameLabel;
    Ref<PetColorSelector> petColorSelector;
    Ptr<PetPartItemDescription> petColorItemDescription;
    Ptr<PetHouseBuildingComponent> petHouseBuildingComponent;
    Ref<SceneObject> icon;
};

/// Asked when a pet house that is being bought is set down: its price, and the colour of the new pet.
class PetPurchaseConfirmMenu : public BasePetColorConfirmMenu {
public:
    static PetPurchaseConfirmMenu* Create(PetHouseBuildingComponent* petHouse, MenuBase* prevMenu, Callback confirmed);
    void Confirm() override;
};

/// Buys another colour for a pet that the player has. Choosing the colour it wears buys nothing.
class PetSwapColorConfirmMenu : public BasePetColorConfirmMenu {
public:
    static PetSwapColorConfirmMenu* Create(PetHouseBuildingComponent* petHouse, MenuBase* prevMenu, Callback confirmed);
    void Show(PetHouseBuildingComponent* petHouse, std::string_view text, Costs costs, MenuBase* prevMenu,
              Callback confirmed) override;
    void Confirm() override;

    void DeclareFields(Fields& fields) override;

protected:
    void OnPetColorItemSelected(PetPartItemDescription* part) override;

private:
    void RefreshButtons();

    Ref<SceneObject> confirmButtonContainer;
    Ref<SceneObject> noChangeButtonContainer;
    /// The price, shown only for a colour that is bought and costs something.
    Ref<SceneObject> costsPanel;
    Ptr<PetPartItemDescription> initialPetColorItemDescription;
};
