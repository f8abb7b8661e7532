#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/promotions/wheel/menus/DailyRewardWheel.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class AmountCostDescription;
class BoxCollider;
class ClipPlayer;
class DailyRewardItem;
class Label;
class LootMultiplierReward;
class Sound;
class StateAnimator;

/// One slot of the wheel: the icon and count of its reward.
class WheelSlotIcon : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void SetReward(LootReward* value);
    LootReward* Reward() const { return reward; }

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> counterLabel;
    Ptr<LootReward> reward;
};

/// The daily wheel: the player drags it round and lets go, and the slot under the needle where it stops is the prize.
/// A landing on the multiplier brings out the double wheel for the next spin. While the day's spins are used up it
/// offers another for a price, and tells when the next free one comes.
class DailyRewardMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/DailyReward/DailyRewardMenu";
    static constexpr const char* HUD_GROUP = "DailyRewardMenu";
    static constexpr int HOST_ACTOR_ID = 1511;
    static constexpr const char* ANIMATION_SPIN = "DRWSpin";
    static constexpr const char* ANIMATION_WIN = "DRWWin";
    static constexpr const char* ANIMATION_BIGWIN = "DRWBigWin";
    static constexpr const char* MESH_SINGLE_PRIZE = "singleprize";
    static constexpr const char* MESH_ANIMATION = "FTReward";
    static constexpr int DOUBLE_WHEEL_COINS = 100;
    static constexpr const char* TEXT_SPIN = "Spin the wheel!";
    static constexpr const char* TEXT_DOUBLE = "Great spin! I'll double the next thing you land on!";
    static constexpr const char* TEXT_GO = "Go! Go! Go!";
    static constexpr const char* TEXT_COUNTDOWN = "DailyRewardBuildingFreeSpinCountdown";

    static DailyRewardMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// From the start of a drag until the wheel has stopped and been settled.
    bool IsSpinning() const { return isSpinning; }
    /// Whether the active menu holds a wheel that is spinning.
    static bool IsAnySpinning();
    DailyRewardItem* Item() const { return item; }
    const DailyRewardWheel& Wheel() const { return wheelSpin; }
    /// The slot icons, slot 1 first.
    const std::vector<Ref<WheelSlotIcon>>& SlotIcons() const { return slotIcons; }

    void PlayCharacterAnimation(const std::string& trigger);
    Ptr<CostGroupDescription> GetCostToSpin() const;
    void BuyNewSpin();
    void RefreshSpinState();

    void OnDragStart();
    void OnDragEnd();

private:
    bool CreateIcons();
    void SetSpinEnable(bool enable, bool showWhenDisable);
    void RefreshCostToSpin();
    void SwapWheelModel(bool isDouble);
    void CreateHost();
    void OnCustomDrag();
    float TouchAngle() const;
    void ApplyRotation();
    void SettleSpin(DailyRewardWheel::Outcome outcome);
    void GivePrize(LootReward& prize);
    void PlaySound(Sound* sound);
    void ResetWheel();

    const std::vector<std::string> MESH_REWARD_SINGLE_ANCHOR{"anchor"};
    const std::vector<std::string> MESH_REWARD_ANCHORS{"anchor01", "anchor02"};

    Template slotIconTemplate;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> wheelContainer;
    Ref<SceneObject> wheel;
    Ref<SceneObject> wheelDouble;
    Ref<SceneObject> needle;
    Ref<SceneObject> disabledContainer;
    Ref<SceneObject> buySpinContent;
    Ref<SceneObject> prizeContainer;
    Ref<SceneObject> closeButton;
    Ref<Label> spinInfoLabel;
    Ref<SceneObject> spinInfoIconContainer;
    Ref<Label> freeSpinTimerLabel;
    Ref<SceneObject> speechBubble;
    Ref<Label> speechBubbleLabel;
    Ref<ClipPlayer> speechBubbleAnimation;
    Template singlePrizeTemplate;
    Template doublePrizeTemplate;
    Template characterTemplate;
    Ref<SceneObject> characterContainer;
    std::string characterController;
    Ptr<Sound> pegSfx;
    Ptr<Sound> prizeSfx;
    Ptr<Sound> bonusSfx;
    bool debugMode = false;
    bool autoSpin = true;

    Vec3 iconOffset{0, 0, 0};
    Quat iconRotation{1, 0, 0, 0};
    Ptr<DailyRewardItem> item;
    Ref<StateAnimator> avatarAnimator;
    std::vector<Ref<WheelSlotIcon>> slotIcons;
    Ref<WheelSlotIcon> tokenIcon;
    Ptr<LootMultiplierReward> multiplierReward;
    Vec2 wheelScreenPosition{0, 0};
    DailyRewardWheel wheelSpin;
    Vec3 needleEulerAngles{0, 0, 0};
    bool hasWheelSpun = true;
    bool isSpinning = false;
};

/// Buys one more spin of the wheel that it sits in, at the wheel's price.
class BuyNewSpinButton : public SpendDoubleConfirmButton {
protected:
    void OnSpendConfirm() override;
    Ptr<CostGroupDescription> GetCost() override;

private:
    DailyRewardMenu* Menu() const;
};
