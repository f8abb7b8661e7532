/*
 * Shows the wheel, feeds the player's drag into wheelSpin and pays out the slot on which it stops.
 * OnEnabled builds the slot icons from the DailyRewardItem, then sets the spin state, the wheel
 * model and the angle. OnDragStart clears hasWheelSpun, which lets OnFrame step the wheel and turn
 * the scene objects until SettleSpin sets the flag again. The item decides whether a spin is
 * allowed, what it costs and whether a multiplier is held, so the display is refreshed from it
 * after a counted spin or a purchase.
 */
#include "game/promotions/wheel/menus/DailyRewardMenu.h"

#include <fmt/format.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootMultiplierReward.h"
#include "game/promotions/wheel/DailyRewardItem.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/FlyingPrize.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"

namespace {

constexpr int kCountdownUnits = 2;
// With this range a weak release starts at 10 to 12 degrees a frame and an overly strong one at 19
// to 22.8, so equal throws need not end on the same slot.
constexpr float kLeastRandomBoost = 1.0f;
constexpr float kMostRandomBoost = 1.2f;

}  // namespace

void WheelSlotIcon::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("counterLabel", counterLabel);
}

// Null empties the slot: the icon goes and the counter is hidden. SwapWheelModel calls this again
// on a filled slot, hence the Clear before a new icon is made.
void WheelSlotIcon::SetReward(LootReward* value) {
    reward = value;
    MenuUtils::Clear(iconContainer);
    if (reward) {
        reward->CreateIcon(iconContainer);
        MenuUtils::SetUILayer(iconContainer);
    }
    // The free spin's token says by how much it multiplies the next prize; a single one of anything else needs no
    // number.
    const auto* multiplier = As<LootMultiplierReward>(reward.Get());
    const int count = reward ? reward->GetCount() : 0;
    // A multiplier of factor 2 shows ×2, 100 coins show 100, and a single item shows nothing.
    const bool isCounted = multiplier || count >= 2;
    MenuUtils::SetActive(counterLabel ? counterLabel->Object() : nullptr, isCounted);
    if (isCounted) {
        counterLabel->SetPlainText(multiplier ? fmt::format("×{}", multiplier->factor) : std::to_string(count));
    }
}

DailyRewardMenu* DailyRewardMenu::Create() {
    return UIController::Instance()->CreateMenu<DailyRewardMenu>(MENU_TEMPLATE);
}

bool DailyRewardMenu::IsAnySpinning() {
    const UIController* ui = UIController::Instance();
    const MenuBase* active = ui ? ui->GetActiveMenu() : nullptr;
    const DailyRewardMenu* menu = active ? active->Object()->GetInChildren<DailyRewardMenu>() : nullptr;
    return menu && menu->IsSpinning();
}

void DailyRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("slotIconTemplate", slotIconTemplate);
    fields.Add("iconContainer", iconContainer);
    fields.Add("wheelContainer", wheelContainer);
    fields.Add("wheel", wheel);
    fields.Add("wheelDouble", wheelDouble);
    fields.Add("needle", needle);
    fields.Add("disabledContainer", disabledContainer);
    fields.Add("buySpinContent", buySpinContent);
    fields.Add("prizeContainer", prizeContainer);
    fields.Add("closeButton", closeButton);
    fields.Add("spinInfoLabel", spinInfoLabel);
    fields.Add("spinInfoIconContainer", spinInfoIconContainer);
    fields.Add("freeSpinTimerLabel", freeSpinTimerLabel);
    fields.Add("speechBubble", speechBubble);
    fields.Add("speechBubbleLabel", speechBubbleLabel);
    fields.Add("speechBubbleAnimation", speechBubbleAnimation);
    fields.Add("singlePrizeTemplate", singlePrizeTemplate);
    fields.Add("doublePrizeTemplate", doublePrizeTemplate);
    fields.Add("characterTemplate", characterTemplate);
    fields.Add("characterContainer", characterContainer);
    fields.Add("characterController", characterController);
    fields.Add("pegSfx", pegSfx);
    fields.Add("prizeSfx", prizeSfx);
    fields.Add("bonusSfx", bonusSfx);
    fields.Add("debugMode", debugMode);
    fields.Add("autoSpin", autoSpin);
    fields.Operation("OnDragStart", &DailyRewardMenu::OnDragStart);
    fields.Operation("OnDragEnd", &DailyRewardMenu::OnDragEnd);
    fields.Operation("PlayCharacterAnimation", &DailyRewardMenu::PlayCharacterAnimation);
}

void DailyRewardMenu::OnCreated() {
    needleEulerAngles = needle ? needle->LocalEuler() : Vec3(0);
    MenuUtils::SetActive(prizeContainer, false);
    // The sample icon in the container marks where slot 0 goes and how an upright icon is turned.
    // It is removed once measured, as CreateIcons makes the real ones.
    if (WheelSlotIcon* sample =
            iconContainer ? iconContainer->GetInChildren<WheelSlotIcon>(Inactive::Include) : nullptr) {
        iconOffset = sample->Object()->LocalPosition();
        iconRotation = sample->Object()->LocalRotation();
        DestroyNow(sample->Object());
    }
    // Finger movement arrives through this callback, while OnDragStart and OnDragEnd mark the ends
    // of the drag.
    Pointers::SetCustomInput(this, Bind(this, &DailyRewardMenu::OnCustomDrag));
    isSpinning = false;
}

void DailyRewardMenu::OnEnabled() {
    if (!item) {
        item = DailyRewardItem::FindOrAdd(MainController::GetLocalPlayer());
    }
    // Keeps OnFrame idle until a drag starts.
    hasWheelSpun = true;
    if (!item || !CreateIcons()) {
        return;
    }
    RefreshSpinState();
    // This call and the next need the icons: the swap changes the token's slot, and the reset sets
    // the icons upright.
    SwapWheelModel(item->HasMultiplier());
    ResetWheel();
    CreateHost();
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(HUD_GROUP, false);
    }
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(false);
    }
}

void DailyRewardMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* ui = UIController::Instance()) {
        ui->DestroyMenu(GetMenuBase());
    }
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->RestoreActiveStates(HUD_GROUP);
    }
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(true);
    }
}

bool DailyRewardMenu::CreateIcons() {
    MenuUtils::Clear(iconContainer);
    slotIcons.clear();
    tokenIcon = nullptr;
    multiplierReward = nullptr;
    const LootRewards& rewards = item->GetRewardsForLevel();
    if (rewards.size() < DailyRewardWheel::SLOT_COUNT) {
        // Spinning would land on a slot without a prize.
        Log::Failure("The daily wheel drew {} rewards for {} slots: the game data give too few", rewards.size(),
                     DailyRewardWheel::SLOT_COUNT);
        GetMenuBase()->Deactivate();
        return false;
    }
    for (int index = 0; index < DailyRewardWheel::SLOT_COUNT; ++index) {
        SceneObject* icon = MenuUtils::CreateFromTemplate(slotIconTemplate, iconContainer);
        auto* slot = icon ? icon->Get<WheelSlotIcon>() : nullptr;
        if (!slot) {
            continue;
        }
        LootReward* reward = rewards[index];
        // Remembered for SwapWheelModel, which changes this slot and later puts the multiplier
        // back. Should the rewards hold several multipliers, the last one counts.
        if (auto* multiplier = As<LootMultiplierReward>(reward)) {
            tokenIcon = slot;
            multiplierReward = multiplier;
        }
        slot->SetReward(reward);
        // Slot 0 sits at iconOffset and each next one 36 degrees further, so slot 5 lies opposite.
        // DailyRewardWheel::SlotIndexAt counts on this layout, and SettleSpin on slotIcons being
        // in slot order.
        const Quat turn = AngleAxis(DailyRewardWheel::SECTOR_WIDTH * static_cast<float>(index), Axis::kForward);
        icon->SetLocalPosition(turn * iconOffset);
        slotIcons.emplace_back(slot);
    }
    MenuUtils::SetUILayer(iconContainer);
    return true;
}

// Switches the collider, and with it the player's grip on the wheel. (false, true) also shows
// disabledContainer, for when no spin is left; (false, false) locks a turning wheel without that
// display.
void DailyRewardMenu::SetSpinEnable(bool enable, bool showWhenDisable) {
    if (auto* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(enable);
    }
    MenuUtils::SetActive(disabledContainer, !enable && showWhenDisable);
}

// Brings the controls in line with the item, which must be set. It also turns the collider back on
// after OnDragEnd switched it off, so a further spin depends on this call.
void DailyRewardMenu::RefreshSpinState() {
    const bool canSpin = item->CanSpin();
    SetSpinEnable(canSpin, /*showWhenDisable=*/true);
    MenuUtils::SetActive(buySpinContent, !canSpin);
    MenuUtils::SetActive(speechBubble, canSpin);
    if (canSpin && speechBubbleLabel) {
        speechBubbleLabel->SetTextId(item->HasMultiplier() ? TEXT_DOUBLE : TEXT_SPIN);
    }
    RefreshCostToSpin();
    if (speechBubbleAnimation) {
        speechBubbleAnimation->Play();
    }
}

void DailyRewardMenu::RefreshCostToSpin() {
    AmountCostDescription* cost = item->GetCostToSpin();
    if (cost && spinInfoLabel) {
        MenuUtils::SetPrice(cost, spinInfoIconContainer, spinInfoLabel);
    }
    if (freeSpinTimerLabel) {
        // The time left is worked out when this runs; the label does not count down by itself
        // between refreshes.
        const float seconds = static_cast<float>((item->GetMidnight() - NowUtc()).TotalSeconds());
        // The replacement has to be set before Get resolves the countdown text.
        Utils::LocalizationUtils::SetTempReplacementText(
            "time",
            TimeFormatUtils::FormatTime(seconds, kCountdownUnits, /*includeTrailingZeros=*/false,
                                        /*includeSeconds=*/true, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        freeSpinTimerLabel->SetText(Utils::LocalizationUtils::Get(TEXT_COUNTDOWN));
    }
}

// Wraps the item's single cost in the group type that BuyNewSpinButton has to return; null without
// an item or a cost.
Ptr<CostGroupDescription> DailyRewardMenu::GetCostToSpin() const {
    AmountCostDescription* cost = item ? item->GetCostToSpin() : nullptr;
    if (!cost) {
        return nullptr;
    }
    return Make<CostGroupDescription>(CostGroupDescription::Costs{cost});
}

void DailyRewardMenu::BuyNewSpin() {
    if (!item || !item->CanBuySpin()) {
        return;
    }
    item->PurchaseSpin();
    // Unlocks the wheel if the item now allows a spin, and updates the price shown.
    RefreshSpinState();
}

void DailyRewardMenu::SwapWheelModel(bool isDouble) {
    if (tokenIcon) {
        if (isDouble) {
            // The double wheel offers 100 coins where the multiplier was. The slot holds on to
            // this new reward, while multiplierReward keeps the old one for the way back.
            tokenIcon->SetReward(Make<LootCoinReward>(DOUBLE_WHEEL_COINS));
        } else {
            tokenIcon->SetReward(multiplierReward);
        }
    }
    MenuUtils::SetActive(wheelDouble, isDouble);
    MenuUtils::SetActive(wheel, !isDouble);
}

void DailyRewardMenu::ResetWheel() {
    wheelSpin.SetAngle(0);
    wheelSpin.SetMomentum(0);
    ApplyRotation();
}

void DailyRewardMenu::CreateHost() {
    SceneObject* host = PuppetUtils::CreateAvatar(characterTemplate, characterContainer, HOST_ACTOR_ID);
    if (!host) {
        // avatarAnimator then stays unset, and PlayCharacterAnimation does nothing.
        return;
    }
    MenuUtils::SetUILayer(characterContainer);
    avatarAnimator = host->GetInChildren<StateAnimator>();
    if (avatarAnimator && !characterController.empty()) {
        avatarAnimator->SetController(MotionController::Load(characterController));
    }
}

void DailyRewardMenu::PlayCharacterAnimation(const std::string& trigger) {
    if (avatarAnimator) {
        AnimatorUtils::PlayAnimation(avatarAnimator, trigger);
    }
}

float DailyRewardMenu::TouchAngle() const {
    return DailyRewardWheel::TouchAngle(Pointers::Current().position, wheelScreenPosition);
}

void DailyRewardMenu::OnDragStart() {
    // Without a spin to use, isDragging stays false, so OnCustomDrag and OnDragEnd ignore the rest
    // of the gesture.
    if (wheelSpin.IsDragging() || !item || !item->CanSpin()) {
        return;
    }
    isSpinning = true;
    MenuUtils::SetActive(closeButton, false);
    hasWheelSpun = false;
    // Measured before StartDrag, as TouchAngle goes by this centre. It is not measured again
    // during the drag.
    if (const Camera* camera = Pointers::EventCamera()) {
        const Vec3 centre = camera->WorldToScreen(wheelContainer->Position());
        wheelScreenPosition = {centre.x, centre.y};
    }
    wheelSpin.StartDrag(TouchAngle());
    if (speechBubbleLabel) {
        speechBubbleLabel->SetTextId(TEXT_GO);
    }
}

void DailyRewardMenu::OnDragEnd() {
    if (!wheelSpin.IsDragging()) {
        return;
    }
    // Locks the wheel so that it cannot be grabbed again while it runs out.
    SetSpinEnable(false, false);
    wheelSpin.Release(autoSpin, Random::Range(kLeastRandomBoost, kMostRandomBoost));
    PlayCharacterAnimation(ANIMATION_SPIN);
}

void DailyRewardMenu::OnCustomDrag() {
    if (wheelSpin.IsDragging()) {
        // Only records the finger's movement; the wheel itself turns at the next OnFrame.
        wheelSpin.FollowFinger(TouchAngle());
    }
}

void DailyRewardMenu::OnFrame() {
    if (hasWheelSpun) {
        return;
    }
    // With debugMode a spin counts however short it is.
    const DailyRewardWheel::Frame frame = wheelSpin.Step(debugMode);
    ApplyRotation();
    if (frame.pegClicked) {
        PlaySound(pegSfx);
    }
    if (frame.outcome != DailyRewardWheel::Outcome::Turning) {
        SettleSpin(frame.outcome);
    }
}

void DailyRewardMenu::ApplyRotation() {
    const Vec3 turned{0, 0, wheelSpin.Angle()};
    if (wheelContainer) {
        wheelContainer->SetLocalEuler(turned);
    }
    if (iconContainer) {
        iconContainer->SetLocalEuler(turned);
    }
    // The prizes ride round with the wheel but stay upright, so that the one at the top is not read upside down.
    const Quat upright = AngleAxis(-wheelSpin.Angle(), Axis::kForward) * iconRotation;
    // At 72 degrees the container turns by 72 and each icon by -72 within it, which leaves
    // iconRotation.
    for (const Ref<WheelSlotIcon>& slot : slotIcons) {
        if (slot) {
            slot->Object()->SetLocalRotation(upright);
        }
    }
    if (needle) {
        // Added to the rest pose, not to the current one, so the swing does not add up from frame
        // to frame.
        needle->SetLocalEuler(needleEulerAngles + Vec3(0, 0, wheelSpin.NeedleAngle()));
    }
}

void DailyRewardMenu::SettleSpin(DailyRewardWheel::Outcome outcome) {
    isSpinning = false;
    // Stops OnFrame from stepping the wheel any further, so that one stop is settled once.
    hasWheelSpun = true;
    MenuUtils::SetActive(closeButton, true);
    if (outcome == DailyRewardWheel::Outcome::TooShort) {
        // A nudge is no spin: nothing is granted, and the spin is still there next time.
        PlayCharacterAnimation(ANIMATION_WIN);
        GetMenuBase()->BackToPreviousMenu();
        return;
    }
    const std::size_t index = wheelSpin.StoppedSlotIndex();
    // An index beyond the icons, or a slot whose icon is gone, gives no prize, and the spin ends
    // without a reward.
    LootReward* prize = index < slotIcons.size() && slotIcons[index] ? slotIcons[index]->Reward() : nullptr;
    if (auto* multiplier = As<LootMultiplierReward>(prize)) {
        // The multiplier is not handed out as a prize but kept by the item for the next one, so it
        // bypasses GivePrize.
        item->AddMultiplierReward(*multiplier);
        PlayCharacterAnimation(ANIMATION_BIGWIN);
        PlaySound(bonusSfx);
    } else if (prize) {
        GivePrize(*prize);
    }
    RefreshSpinState();
    // Comes after the payout, since it may replace the reward in the token's slot, to which prize
    // can still point.
    SwapWheelModel(item->HasMultiplier());
}

void DailyRewardMenu::GivePrize(LootReward& prize) {
    // Read before AddPrizeToPlayer, which may use up the multiplier; read later, a doubled prize
    // could be shown as a single one.
    const bool wasDouble = item->HasMultiplier();
    Ptr<LootReward> granted;
    LootRewards otherRewards;
    item->AddPrizeToPlayer(prize, NowUtc(), granted, otherRewards);
    PlayCharacterAnimation(ANIMATION_WIN);
    PlaySound(prizeSfx);
    if (granted) {
        MenuUtils::SetActive(prizeContainer, true);
        FlyingPrize::CreateFlyingPrizes(prizeContainer, wasDouble ? doublePrizeTemplate : singlePrizeTemplate,
                                        MainController::GetLocalPlayer(), {granted},
                                        wasDouble ? MESH_REWARD_ANCHORS : MESH_REWARD_SINGLE_ANCHOR,
                                        wasDouble ? MESH_ANIMATION : MESH_SINGLE_PRIZE);
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    for (LootReward* reward : otherRewards) {
        // These extras are applied to the player here, whereas the main prize was left to
        // AddPrizeToPlayer.
        player->ApplyLootReward(reward);
        FlyIcon::CreateFromReward(reward, prizeContainer);
    }
}

void DailyRewardMenu::PlaySound(Sound* sound) {
    if (sound) {
        Utils::AudioUtils::PlayOneShot(sound, AudioChannelType::Building);
    }
}

DailyRewardMenu* BuyNewSpinButton::Menu() const {
    // Starts at the parent and takes the nearest wheel menu above the button; null if there is
    // none.
    for (SceneObject* parent = Object()->Parent(); parent; parent = parent->Parent()) {
        if (auto* menu = parent->Get<DailyRewardMenu>()) {
            return menu;
        }
    }
    return nullptr;
}

Ptr<CostGroupDescription> BuyNewSpinButton::GetCost() {
    DailyRewardMenu* menu = Menu();
    return menu ? menu->GetCostToSpin() : nullptr;
}

void BuyNewSpinButton::OnSpendConfirm() {
    if (DailyRewardMenu* menu = Menu()) {
        menu->BuyNewSpin();
    }
}
