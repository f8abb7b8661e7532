#pragma once

#include <optional>

#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/GameModeMenuElement.h"
#include "game/world/editing/EditingMode.h"

class BoxCollider;
class ClipPlayer;
class Sprite;

/// Puts the building down. It is a spend button while the building is still to be paid for.
class BuildingEditOKButton : public SpendDoubleConfirmButton {
public:
    bool TakesTaps() const;
    /// Otherwise it is grey.
    void SetTakesTaps(bool value);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    bool ShouldDoubleConfirm() override;
    bool TryShowNotEnoughMenu() override;
    void OnSpendConfirm() override;
    Ptr<CostGroupDescription> GetCost() override;

private:
    Ref<Sprite> buttonSprite;
    Ref<BoxCollider> buttonCollider;
    std::string buttonSpriteNormal = "Edit_Btnbg_Green";
    std::string buttonSpriteGrey = "Edit_Btnbg_Grey";
    bool shouldPurchaseEditBuilding = false;
    Ref<EditingMode> gameMode;
};

class BuildingEditCancelButton : public GameModeMenuElement<EditingMode> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Hides itself for a building that cannot be turned.
class BuildingEditRotateButton : public GameModeMenuElement<EditingMode> {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    void OnClick();
    EditBuilding* GetEditBuilding() const;
};

/// Hides itself for a building that can be neither sold nor stashed.
class BuildingEditSellButton : public GameModeMenuElement<EditingMode> {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    void OnClick();
};

/// The buttons over a floating building. Beside a sell button, OK and cancel take turns in one place.
class BuildingEditButtons : public GameModeMenuElement<EditingMode> {
public:
    BuildingEditOKButton* ConfirmButton() const { return confirmButton; }
    void RefreshButton();
    /// Brings the point into view, and then draws the eye to the button that would end the edit.
    void BounceConfirmOrCancelButton(Vec3 targetPosition);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override { InitSellOrStashButton(); }
    void OnFrame() override;

private:
    void InitSellOrStashButton();
    Task BounceAfter(float seconds, Ref<ClipPlayer> animation);

    Ref<BuildingEditOKButton> confirmButton;
    Ref<BuildingEditCancelButton> cancelButton;
    Ref<ClipPlayer> confirmButtonAnimation;
    Ref<ClipPlayer> cancelButtonAnimation;
    std::optional<BuildingFacing> lastEditBuildingFacing;
    std::optional<GridPosition> lastEditBuildingGridPosition;
    bool sellOrStashButtonIsVisible = false;
};
