#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class GridScroller;
class Label;
class LayoutGrid;
class MysteryBoxItem;
class PrizeTentItem;
class PrizeTentMysteryBoxDescription;
class ScrollView;
class Widget;

/// A reward that a box can give, and how likely it is: from 0 to 1.
struct PrizeTentRewardChance {
    Ptr<LootReward> reward;
    float chance = 0;
};

/// One offer in the tent's list: the box, its countdown, and whether it is new to the player.
class PrizeTentMysteryBoxEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

    void SetPrizeTentMysteryBox(PrizeTentItem* item, MysteryBoxItem* box);
    void OnPrizesButtonClicked();
    void SetSelected(bool value);
    /// Every reward of the box's first bucket once, with its chance; a sticker box is counted as its stickers.
    std::vector<PrizeTentRewardChance> GetUniqueRewardChances() const;
    /// Shows the reset menu when the box is repeatable and full again; false otherwise.
    bool TryShowResetMenu(std::function<void()> callback);
    void RestartBounce();

    MysteryBoxItem* MysteryBox() const { return mysteryBox; }
    PrizeTentMysteryBoxDescription* Offer() const { return prizeTentMysteryBoxDescription; }

    Event<PrizeTentMysteryBoxEntry*> PrizesButtonClickedEvent;
    Event<PrizeTentMysteryBoxEntry*> MysteryBoxExpiredEvent;

private:
    void RefreshCountdown();
    Task Bounce();

    Ref<SceneObject> selected;
    Ref<SceneObject> unselected;
    Ref<Label> titleLabel;
    Ref<Label> durationLabel;
    Ref<SceneObject> durationContainer;
    Ref<SceneObject> newLabel;
    Ref<SceneObject> repeatableContainer;
    Ref<SceneObject> mysteryBoxIconContainer;
    Ref<Widget> backgroundSprite;
    float minDuration = 2;
    float maxDuration = 5;

    Ptr<MysteryBoxItem> mysteryBox;
    Ptr<PrizeTentMysteryBoxDescription> prizeTentMysteryBoxDescription;
    Ptr<PrizeTentItem> prizeTentItem;
    std::optional<DateTime> endTime;
    int currentTime = -1;
    bool isInitialized = false;
};

/// One reward on the wheel that circles the selected box.
class PrizeTentMenuWheelRewardEntry : public Component {
public:
    static constexpr float BEHIND_BOX_ANGLE = 10;

    void DeclareFields(Fields& fields) override;

    static PrizeTentMenuWheelRewardEntry* CreateRewardEntry(const Template& entryTemplate, SceneObject* parent,
                                                            PrizeTentMysteryBoxEntry& offer,
                                                            const PrizeTentRewardChance& reward,
                                                            SceneObject* boxContainer);
    void RefreshEntry(PrizeTentMysteryBoxEntry& offer, const PrizeTentRewardChance& reward);
    /// +1 or -1 when it has just passed behind the box one way or the other; else 0.
    int GetSwapOutSign();
    /// Turns it to the viewer, nearer ones in front: on the wheel's far half behind the box, on its near half in
    /// front of it, and in front of the window always.
    void FaceCamera(const SceneObject& wheel);

    int index = 0;

private:
    int lastAngleSign = 0;
    Ref<SceneObject> mysteryBoxContainer;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> tick;
    Ref<Widget> iconWidget;
};

/// Spends the selected offer's price, asking twice where a price asks for it.
class PrizeTentMysteryBoxOpenButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;

    void SetPrizeTentMysteryBoxDescription(PrizeTentMysteryBoxDescription* offer, std::function<void()> callback);

protected:
    void OnSpendConfirm() override;
    Ptr<CostGroupDescription> GetCost() override;

private:
    std::vector<Ref<SceneObject>> costIconContainers;
    std::vector<Ref<Label>> costLabels;
    std::function<void()> onSpendConfirm;
    Ptr<PrizeTentMysteryBoxDescription> prizeTentMysteryBoxDescription;
};

/// The tent's shop: the boxes on offer and, for the one selected, the box with a slowly turning wheel of what it may
/// give, and its price.
class PrizeTentMenu : public MenuElement {
public:
    static constexpr float DRAG = 0.95f;
    static constexpr float DELTA_ANGLE_THRESHOLD = 0.05f;
    static constexpr int MAX_ITEMS_IN_WHEEL = 6;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Show();
    /// Turns the wheel back to where it stands as the box is chosen, with the first prize in front of the box and the
    /// others beside it, until the next frame: what a picture shows of it, as of any other ring that turns.
    void ShowWheelAtRest();
    void OnInfoButtonClick();
    void OnDragStart();
    void OnDragEnd();

    PrizeTentMysteryBoxEntry* SelectedEntry() const;
    const std::vector<Ref<PrizeTentMenuWheelRewardEntry>>& RewardEntries() const { return rewardEntries; }
    float RotationForce() const { return rotationForce; }

private:
    void BuildEntries();
    void ChooseEntry(const std::vector<PrizeTentMysteryBoxEntry*>& unviewed, PrizeTentMysteryBoxEntry* chosen);
    void OnPrizesButtonClicked(PrizeTentMysteryBoxEntry* entry);
    void OnMysteryBoxExpired(PrizeTentMysteryBoxEntry* entry);
    void BuildWheel(PrizeTentMysteryBoxEntry& entry);
    void OnOpenConfirmed();
    void OnMysteryBoxCollected(LootRewards rewards);
    void OfferShopCategories();
    void ReopenAfterCollect();
    void OnCustomDrag();
    void TurnWheel();
    Task SwapIcons();
    void StopListeningToEntries();

    float spinForce = 2;
    float autospinSecondsDelay = 5;
    float autospinForce = 0.5f;
    Ref<SceneObject> content;
    Ref<LayoutGrid> mysteryBoxesGrid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
    Template entryTemplate;
    Ref<SceneObject> boxContainer;
    Ref<SceneObject> itemContainer;
    Template wheelIconTemplate;
    Ref<PrizeTentMysteryBoxOpenButton> openButton;
    Ref<SceneObject> soldOutButton;

    Ref<PrizeTentMysteryBoxEntry> currentlySelectedMysteryBoxEntry;
    int lastSelectedBoxId = 0;
    Vec3 iconOffset{0, 0, 0};
    float rotationForce = 0;
    bool isDragging = false;
    Vec2 lastTouchPosition{0, 0};
    bool activatedAutoSpinCountdown = true;
    DateTime countdownStartTime = DateTime::Min();
    std::vector<Ref<PrizeTentMenuWheelRewardEntry>> rewardEntries;
    std::vector<PrizeTentRewardChance> wheelRewards;
    TaskHandle swapTask;
    LootRewards collectedRewards;
    Ptr<PrizeTentItem> prizeTentItem;
};

namespace Menus {
inline constexpr Resident<PrizeTentMenu> prizeTentMenu{"PrizeTentMenu"};
}
