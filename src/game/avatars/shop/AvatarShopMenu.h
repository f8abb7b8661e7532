#pragma once

#include "engine/base/Stopwatch.h"
#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/menus/AvatarInfoPanel.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/tooltips/ToolTipLink.h"

class GameActor;
class Sound;

/// Where the player tries on, buys and wears clothes. What he may wear already is put on as soon as it is selected.
class AvatarShopMenu : public AvatarAppearanceMenu {
public:
    static constexpr const char* MENU_PREFAB = "UI/AvatarCustomizationMenu/AvatarShopMenu";
    static constexpr const char* HELP_MENU_PREFAB = "UI/AvatarCustomizationMenu/AvatarShopHelpMenu";

    /// The item may be null. Without an actor there is nobody to dress, and no menu.
    static AvatarShopMenu* Create(GameActor* actor, AvatarItemDescription* preselectedItem);

    void Show(GameActor* actor, AvatarItemDescription* preselectedItem);
    /// Shows what can be done about the item; null for none.
    void UpdateButton(AvatarItemDescription* item);
    /// Pays, journals and puts it on.
    bool PurchaseItem(AvatarItemDescription* item);
    bool TryEquipItem(AvatarItemDescription* item);

    void OnOutfitChanged(OutfitType outfit) override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(bool paused) override;

protected:
    void OnSelectedAvatarItem() override;
    void OnSetBodySize() override;

private:
    void OnEquipCancelClick();
    void OnHelpButtonClick();
    void OnSettingButtonClick();
    void ShowTimeLeft(const AvatarItemDescription& item);
    void ShowLock(const AvatarItemDescription& item);
    void StartVisit();
    void SendExitAvatarAnalyticsEvent() const;

    Ref<SceneObject> buttonPurchase;
    Ref<SceneObject> buttonLocked;
    Ref<Label> buttonLockedLabel;
    Ref<SceneObject> buttonPurchaseCancel;
    Ref<Label> timeLeftLabel;
    Ref<Label> itemNameLabel;
    Ref<SceneObject> defaultOutfitPanel;
    Ptr<Sound> music;

    Ref<GameActor> gameActor;
    Stopwatch sessionStopwatch;
    int avatarItemsBoughtAmount = 0;
};

/// Buys the selected item of the shop around it.
class AvatarShopPurchaseButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};

/// Journals every change, and asks before one of gender, which also changes all clothes.
class AvatarShopInfoPanel : public AvatarInfoPanel {
public:
    bool ShouldShowSetGenderConfirmation() const override { return true; }

protected:
    void OnSetFirstName() override;
    void OnSetLastName() override;
    void OnSetGender() override;
};

class ToolTipOpenAvatarShop : public ToolTipLink {
public:
    void Open() override;
};
