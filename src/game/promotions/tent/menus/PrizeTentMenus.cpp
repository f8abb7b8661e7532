/*
 * Runs the prize tent's small menus: opening a box, describing an offer, the locked tent, a
 * refilled box, and the button that leads to the tent. The opening menu keeps its state in the
 * optional rewards: empty until a tap claims the box, then filled until the menu goes. From there,
 * two tasks wait for the box's animations, first to offer Collect and then to close. The opening
 * and reset menus destroy themselves when disabled, so what must outlive them is taken out first
 * or handed over through callbacks.
 */
#include "game/promotions/tent/menus/PrizeTentMenus.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/MysteryBox.h"
#include "game/promotions/tent/PrizeTentBuilding.h"
#include "game/promotions/tent/PrizeTentItem.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

PrizeTentMysteryBoxOpenMenu* PrizeTentMysteryBoxOpenMenu::Create(PrizeTentItem* item,
                                                                 PrizeTentMysteryBoxDescription* offer,
                                                                 Callback callback) {
    auto* menu = UIController::Instance()->CreateMenu<PrizeTentMysteryBoxOpenMenu>(MENU_TEMPLATE);
    menu->Show(item, offer, std::move(callback));
    return menu;
}

void PrizeTentMysteryBoxOpenMenu::DeclareFields(Fields& fields) {
    fields.Add("flyIconScale", flyIconScale);
    fields.Add("iconContainer", iconContainer);
    fields.Add("collectButton", collectButton);
    fields.Operation("OnClick", &PrizeTentMysteryBoxOpenMenu::OnClick);
    fields.Operation("OnCollectClick", &PrizeTentMysteryBoxOpenMenu::OnCollectClick);
}

// The item and offer are stored before Activate, because OnEnabled and CreateBox read the offer.
// Should activation already have built the box through OnEnabled, the second CreateBox clears the
// container and builds it anew rather than adding another.
void PrizeTentMysteryBoxOpenMenu::Show(PrizeTentItem* item, PrizeTentMysteryBoxDescription* offer, Callback value) {
    prizeTentItem = item;
    prizeTentMysteryBoxDescription = offer;
    callback = std::move(value);
    GetMenuBase()->Activate();
    CreateBox();
}

void PrizeTentMysteryBoxOpenMenu::OnEnabled() {
    // Before Show there is no offer to build from, and after a claim the box must stay as it is:
    // rebuilding would replace the opened box and hide Collect.
    if (prizeTentMysteryBoxDescription && !rewards) {
        CreateBox();
    }
}

void PrizeTentMysteryBoxOpenMenu::CreateBox() {
    MenuUtils::Clear(iconContainer);
    MysteryBoxItemDescription* box = prizeTentMysteryBoxDescription->mysteryBoxItemDescription();
    // An offer without a box description, or an asset without a MysteryBoxAsset, leaves
    // mysteryBoxAsset null. The menu still works then: claiming and collecting skip the animations
    // and the flying icons.
    SceneObject* asset = box ? box->CreateAsset(iconContainer) : nullptr;
    mysteryBoxAsset = asset ? asset->GetInChildren<MysteryBoxAsset>(Inactive::Include) : nullptr;
    MenuUtils::SetUILayer(iconContainer);
    MenuUtils::SetActive(collectButton, false);
}

// Claims the box on the first tap. Later taps return at once, because rewards is then set, so one
// menu claims one box at most.
void PrizeTentMysteryBoxOpenMenu::OnClick() {
    if (rewards) {
        return;
    }
    // Claimed into a local, so that rewards stays empty when the claim fails; OnClick, OnEnabled
    // and OnCollectClick all take a set value to mean that the box has been claimed.
    LootRewards claimed;
    if (!prizeTentItem->TryClaimMysteryBox(prizeTentMysteryBoxDescription->MysteryBoxId(), NowUtc(), claimed)) {
        // A refused claim closes the menu, which OnDisabled then destroys. The callback is not
        // called.
        GetMenuBase()->Deactivate();
        return;
    }
    rewards = claimed;
    // Listeners hear of the claim before the box starts to open and before the rewards are
    // applied, which happens in OnCollectClick.
    MysteryBoxClaimedEvent.Fire(prizeTentMysteryBoxDescription);
    if (mysteryBoxAsset) {
        mysteryBoxAsset->Open(*rewards);
    }
    StartTask(OfferCollectOnceOpen());
}

Task PrizeTentMysteryBoxOpenMenu::OfferCollectOnceOpen() {
    // The prizes rise out of the box as it opens: Collect waits until they are in front of it, in full.
    while (mysteryBoxAsset && mysteryBoxAsset->IsOpening()) {
        co_await NextFrame();
    }
    if (rewards) {
        MenuUtils::SetActive(collectButton, true);
    }
}

void PrizeTentMysteryBoxOpenMenu::OnCollectClick() {
    if (!rewards) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    // The index ties each reward to its icon in the box: reward 0 flies from icon 0, reward 1 from
    // icon 1. A reward is applied whether or not an icon is there to fly.
    for (std::size_t index = 0; index < rewards->size(); ++index) {
        LootReward* reward = (*rewards)[index];
        player->ApplyLootReward(reward);
        SceneObject* icon = mysteryBoxAsset ? mysteryBoxAsset->RewardIcon(index) : nullptr;
        if (FlyIcon* flight = icon ? FlyIcon::CreateFromReward(reward, icon) : nullptr) {
            flight->scale = flyIconScale;
        }
    }
    // Hidden before the closing animation, because rewards stays set while the box disappears and
    // does not itself stop a second collect.
    MenuUtils::SetActive(collectButton, false);
    if (mysteryBoxAsset) {
        mysteryBoxAsset->Disappear();
    }
    StartTask(CloseWhenBoxIsGone());
}

Task PrizeTentMysteryBoxOpenMenu::CloseWhenBoxIsGone() {
    while (mysteryBoxAsset && mysteryBoxAsset->IsAnimating()) {
        co_await NextFrame();
    }
    // Callback and rewards are copied to locals because Deactivate leads to OnDisabled, which
    // destroys this menu; its members must not be read after that. The callback runs last, so it
    // can open another menu once this one is closed.
    const Callback collected = callback;
    const LootRewards got = rewards.value_or(LootRewards());
    callback = nullptr;
    GetMenuBase()->Deactivate();
    if (collected) {
        collected(got);
    }
}

// The menu is made afresh by each Create, so it is destroyed instead of kept hidden. Outside play
// nothing is destroyed.
void PrizeTentMysteryBoxOpenMenu::OnDisabled() {
    if (MainController::IsPlaying()) {
        UIController::Instance()->DestroyMenu(GetMenuBase());
    }
}

PrizeTentMysteryBoxInfoMenu* PrizeTentMysteryBoxInfoMenu::Create(const std::string& text) {
    auto* menu = UIController::Instance()->CreateMenu<PrizeTentMysteryBoxInfoMenu>(MENU_TEMPLATE);
    menu->descriptionLabel->SetText(text);
    return menu;
}

void PrizeTentMysteryBoxInfoMenu::DeclareFields(Fields& fields) {
    fields.Add("descriptionLabel", descriptionLabel);
}

PrizeTentLockedMenu* PrizeTentLockedMenu::Create(PrizeTentBuildingLocal* building) {
    auto* menu = UIController::Instance()->CreateMenu<PrizeTentLockedMenu>(MENU_TEMPLATE);
    const Requirements::RequirementGroup* requirements = building->prizeTentBuildingDescription()->requirements;
    // Only a player level requirement can be put into words here. With no requirements, or none of
    // that type, level is null and the label is hidden.
    const auto* level = requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    MenuUtils::SetActive(menu->levelLabel->Object(), level != nullptr);
    if (level) {
        // The replacement must be set before the text is fetched, since Get fills it in: for level
        // 12, the "level" placeholder becomes 12.
        Utils::LocalizationUtils::SetTempReplacementText(ID_LEVEL, level->level);
        menu->levelLabel->SetText(Utils::LocalizationUtils::Get(ID_UNLOCK_AT_LEVEL));
    }
    return menu;
}

void PrizeTentLockedMenu::DeclareFields(Fields& fields) {
    fields.Add("levelLabel", levelLabel);
}

MysteryBoxResetMenu* MysteryBoxResetMenu::Create(MysteryBoxItem* box, std::function<void()> callback) {
    auto* menu = UIController::Instance()->CreateMenu<MysteryBoxResetMenu>(MENU_TEMPLATE);
    menu->callback = std::move(callback);
    menu->titleLabel->SetTextId(box->description->Name());
    MenuUtils::Clear(menu->mysteryBoxIconContainer);
    box->mysteryBoxItemDescription->CreateIcon(menu->mysteryBoxIconContainer);
    MenuUtils::SetUILayer(menu->mysteryBoxIconContainer);
    return menu;
}

void MysteryBoxResetMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("mysteryBoxIconContainer", mysteryBoxIconContainer);
}

// Closing in whatever way continues with the callback, so the caller need not know how the menu
// was left.
void MysteryBoxResetMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    UIController::Instance()->DestroyMenu(GetMenuBase());
    // The exchange empties the member before the call, so the callback runs once even if the menu
    // is disabled again.
    if (const std::function<void()> then = std::exchange(callback, nullptr)) {
        then();
    }
}

void GotoPrizeTentButton::DeclareFields(Fields& fields) {
    fields.Add("moveCameraDuration", moveCameraDuration);
    fields.Operation("OnClick", &GotoPrizeTentButton::OnClick);
}

void GotoPrizeTentButton::OnClick() {
    for (MenuBase* menu = GetMenuBase(); menu; menu = menu->PrevMenu()) {
        MenuBase* previous = menu->PrevMenu();
        menu->Deactivate();
        if (previous == menu) {
            break;
        }
    }
    if (GameGround* ground = GameGround::Instance()) {
        // The task belongs to the ground because the menus, this button's own among them, have
        // just been deactivated. MoveToTent is static for the same reason and gets the duration by
        // value.
        ground->StartTask(MoveToTent(moveCameraDuration));
    }
}

Task GotoPrizeTentButton::MoveToTent(float seconds) {
    const PrizeTentBuildingLocal* tent = PrizeTentBuildingLocal::Instance();
    GameGround* ground = GameGround::Instance();
    // Without a tent or a camera the move is left out, but the wait and the opening of the tent's
    // menu still follow.
    if (tent && ground && ground->GetMoveCamera()) {
        const Vec3 place = tent->Object()->Position();
        // Only the centre moves; the three empty options give no values for the other camera
        // settings.
        ground->GetMoveCamera()->CenterZoomRotate(place.x, place.z, std::nullopt, std::nullopt, std::nullopt, seconds);
    }
    // Input is off for exactly the length of the camera move, so both calls must stay paired
    // around the wait.
    DisableInputsScriptDescription::Execute();
    co_await Seconds(seconds);
    EnableInputsScriptDescription::Execute(/*disableCamera=*/false, /*disableKeyboard=*/false);
    Menus::prizeTentMenu->Show();
}
