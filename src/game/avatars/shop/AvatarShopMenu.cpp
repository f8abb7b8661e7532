/*
 * Runs the avatar shop, from trying an item on to paying for it and reporting the visit. Selecting
 * an item tries to equip it, and UpdateButton then reads whether it is worn to choose between name
 * only, lock and price. The purchase button calls back into PurchaseItem, which pays, reports the
 * quest task, journals, equips and notifies, in that order. The avatar in the world is brought up
 * to date only when the menu is disabled. A stopwatch and a purchase counter, restarted together,
 * feed the exit event.
 */
#include "game/avatars/shop/AvatarShopMenu.h"

#include "engine/audio/Sound.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarItem.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/menus/AvatarItemsPanel.h"
#include "game/avatars/menus/AvatarMenuControls.h"
#include "game/avatars/shop/AvatarShopCostPanel.h"
#include "game/foundation/audio/BgMusicPlayer.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/settings/SettingsMenu.h"

using namespace Utils::LocalizationUtils;

namespace {

/// Gives what was bought, or null. The event learns what was spent; gems are reported on their own too.
Item::BaseItem* Buy(LocalPlayer& player, AvatarItemDescription* item, ZarvoAnalyticsEvent& event) {
    // Without a gem price, the caller's event goes straight into the purchase and no gem event is
    // made.
    if (item->GetCashCost() < 1) {
        return player.PurchaseItem(item, &event);
    }
    GemSpendAnalyticsEvent gemEvent(&player, GemSpendGameAction::BuyAvatarItem, GemSpendType::Item,
                                    GemSpendGameFeature::Avatar);
    gemEvent.AddParam(AnalyticsEventParameter::avatarItemName, item->Name());
    // Here the purchase gets the gem event instead, so what was spent has to be copied from it
    // into the caller's event. A failed purchase copies nothing and sends nothing.
    Item::BaseItem* bought = player.PurchaseItem(item, &gemEvent);
    if (bought) {
        event.CopyNullCheckedParamFrom(AnalyticsEventParameter::spentCoins, gemEvent);
        event.CopyNullCheckedParamFrom(AnalyticsEventParameter::spentEarnedGems, gemEvent);
        event.CopyNullCheckedParamFrom(AnalyticsEventParameter::spentPurchasedGems, gemEvent);
        event.CopyProductsSpentFrom(gemEvent);
        gemEvent.Send();
    }
    return bought;
}

}  // namespace

AvatarShopMenu* AvatarShopMenu::Create(GameActor* actor, AvatarItemDescription* preselectedItem) {
    if (!actor) {
        return nullptr;
    }
    auto* menu = UIController::Instance()->CreateMenu<AvatarShopMenu>(MENU_PREFAB);
    menu->Show(actor, preselectedItem);
    return menu;
}

void AvatarShopMenu::DeclareFields(Fields& fields) {
    AvatarAppearanceMenu::DeclareFields(fields);
    fields.Add("buttonPurchase", buttonPurchase);
    fields.Add("buttonLocked", buttonLocked);
    fields.Add("buttonLockedLabel", buttonLockedLabel);
    fields.Add("buttonPurchaseCancel", buttonPurchaseCancel);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("itemNameLabel", itemNameLabel);
    fields.Add("defaultOutfitPanel", defaultOutfitPanel);
    fields.Add("music", music);
    fields.Operation("OnEquipCancelClick", &AvatarShopMenu::OnEquipCancelClick);
    fields.Operation("OnHelpButtonClick", &AvatarShopMenu::OnHelpButtonClick);
    fields.Operation("OnSettingButtonClick", &AvatarShopMenu::OnSettingButtonClick);
}

void AvatarShopMenu::Show(GameActor* actor, AvatarItemDescription* preselectedItem) {
    // Kept for OnDisabled, which refreshes this actor. It must not be null; Create checks that
    // before it makes the menu.
    gameActor = actor;
    AvatarAppearanceMenu::Show(actor->GetGameActorItem(), SelectedOutfit(), preselectedItem);
    UpdateButton(nullptr);
}

void AvatarShopMenu::OnEnabled() {
    if (music && BgMusicPlayer::Instance()) {
        BgMusicPlayer::Instance()->FadeInMusic(music);
    }
    StartVisit();
}

void AvatarShopMenu::StartVisit() {
    // Counter and stopwatch restart together, so that an exit event covers a single stretch of
    // shopping.
    avatarItemsBoughtAmount = 0;
    sessionStopwatch = Stopwatch::StartNew();
}

void AvatarShopMenu::OnDisabled() {
    AvatarAppearanceMenu::OnDisabled();
    // When the game is no longer playing, the actor, the music and the menu are left alone and no
    // exit event goes out.
    if (!MainController::IsPlaying()) {
        return;
    }
    if (gameActor) {
        if (auto* human = gameActor->Object()->Get<HumanBehaviour>()) {
            // The gender may have been changed in the menu, so the animator is reset for the
            // present one before the clothes and body size are refreshed.
            human->ResetAnimatorController(GetGameActorItem()->gender);
        }
        gameActor->SetDefaultOutfit(GetGameActorItem()->outfit);
        gameActor->RefreshAvatarItems();
        gameActor->RefreshBodySize();
    }
    if (BgMusicPlayer* player = BgMusicPlayer::Instance()) {
        player->FadeInDefaultMusic();
    }
    SendExitAvatarAnalyticsEvent();
    sessionStopwatch.Stop();
    // Being disabled also ends the menu. This comes last because the steps before it still read
    // the menu's avatar, counter and stopwatch.
    GetUIController()->DestroyMenu(GetMenuBase());
}

// A pause closes the visit and a resume opens a new one. Three minutes of shopping, a pause and
// two minutes more are therefore reported as separate visits, and the paused time is in neither.
void AvatarShopMenu::OnPauseChanged(bool paused) {
    if (paused) {
        SendExitAvatarAnalyticsEvent();
    } else {
        StartVisit();
    }
}

void AvatarShopMenu::SendExitAvatarAnalyticsEvent() const {
    const Item::GameActorItem* actor = GetGameActorItem();
    if (!actor) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::exitAvatar, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::minsInAvatar,
                   AnalyticsEventUtils::MinutesToTwoDecimals(sessionStopwatch.Seconds()));
    event.AddParam(AnalyticsEventParameter::itemsAvatarPurchased, avatarItemsBoughtAmount);
    event.AddParam(AnalyticsEventParameter::characterGender, EnumName(actor->gender));
    // What is worn is reported in two parts: the avatar's current outfit and the shared items.
    AnalyticsEventUtils::AddOutfitParams(event, *actor, actor->outfit);
    AnalyticsEventUtils::AddOutfitParams(event, *actor, OutfitType::Shared);
    event.Send();
}

void AvatarShopMenu::OnOutfitChanged(OutfitType outfit) {
    // Shared cannot be made the default outfit, so its panel is hidden and the button inside is
    // left as it was.
    defaultOutfitPanel->SetActive(outfit != OutfitType::Shared);
    if (outfit != OutfitType::Shared) {
        defaultOutfitPanel->GetInChildren<DefaultOutfitButton>()->SetOutfit(GetGameActorItem(), outfit);
    }
}

void AvatarShopMenu::OnSetBodySize() {
    GetGameActorItem()->SaveBodySize();
}

void AvatarShopMenu::OnSelectedAvatarItem() {
    AvatarItemDescription* item = SelectedAvatarItem();
    // An item already worn is neither equipped nor reported again, but the buttons are updated in
    // any case, also for null.
    if (item && !IsItemEquipped(item)) {
        TryEquipItem(item);
        ZarvoAnalyticsEvent event(AnalyticsEventName::selectAvatarItem, MainController::GetLocalPlayer());
        AddItemParams(event, *item);
        event.AddParam(AnalyticsEventParameter::outfitCategory, EnumName(SelectedOutfit()));
        event.Send();
    }
    // Has to follow the attempt to equip: if that worked, the item counts as worn and no price is
    // shown; if not, the player is offered the purchase.
    UpdateButton(item);
}

bool AvatarShopMenu::TryEquipItem(AvatarItemDescription* item) {
    return GetGameActorItem()->TryEquipItem(item, SelectedOutfit(), /*validation=*/true);
}

void AvatarShopMenu::UpdateButton(AvatarItemDescription* item) {
    // Everything is hidden first, so the branches below only switch things on. A worn item whose
    // requirements are met ends with just its name; one not worn gets price and cancel; unmet
    // requirements give the lock, worn or not.
    buttonPurchase->SetActive(false);
    buttonLocked->SetActive(false);
    buttonPurchaseCancel->SetActive(false);
    timeLeftLabel->SetActive(false);
    itemNameLabel->SetActive(item != nullptr);
    if (!item) {
        return;
    }
    // Get is the one from LocalizationUtils, brought in by the using directive; the item's name is
    // its key.
    itemNameLabel->SetText(Get(item->Name()));
    const bool isEquipped = IsItemEquipped(item);
    if (!isEquipped && item->itemTypeTag != ItemTypeTag::Permanent) {
        ShowTimeLeft(*item);
    }
    if (!item->AreRequirementsSatisfied()) {
        ShowLock(*item);
    } else if (!isEquipped) {
        buttonPurchase->SetActive(true);
        buttonPurchaseCancel->SetActive(true);
        buttonPurchase->Get<AvatarShopCostPanel>()->SetShopItemDescription(*item);
    }
}

void AvatarShopMenu::ShowTimeLeft(const AvatarItemDescription& item) {
    // An item without a time limit gives no value, and the label stays hidden as UpdateButton left
    // it.
    if (const std::optional<TimeSpan> left = item.GetAvailableTimeLeft(NowUtc())) {
        // The replacement has to be in place before Get builds the text that uses it.
        SetTempReplacementText(
            "time", Utils::TimeUtils::GetTimeStringInDaysOrHoursOrMinutes(
                        static_cast<float>(left->TotalSeconds()), Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        timeLeftLabel->SetText(Get("TimeLeft"));
        timeLeftLabel->SetActive(true);
    }
}

void AvatarShopMenu::ShowLock(const AvatarItemDescription& item) {
    buttonLocked->SetActive(true);
    buttonPurchaseCancel->SetActive(true);
    const Requirements::RequirementGroup* needs = item.GetRequirements();
    const auto* level = needs ? needs->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    // With a level requirement of 12, the replacement is 12 and the text is LockedUntilLevel.
    // Other requirements, or none found, fall back to the plain Locked text.
    if (level) {
        SetTempReplacementText("level", level->level);
    }
    buttonLockedLabel->SetText(Get(level ? "LockedUntilLevel" : "Locked"));
}

bool AvatarShopMenu::PurchaseItem(AvatarItemDescription* item) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    if (!player.CanAffordItem(item)) {
        // The player is sent to the menu for the first cost he falls short of. An item without a
        // cost just fails.
        if (const CostGroupDescription* cost = item->Cost()) {
            cost->GotoFirstNotEnoughMenu(GetMenuBase());
        }
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::purchaseAvatarItem, &player);
    AddItemParams(event, *item);
    AnalyticsEventUtils::AddShopItemDateParams(event, *item, NowUtc());
    Item::BaseItem* bought = Buy(player, item, event);
    if (!bought) {
        return false;
    }

    // The quest task is reported only after the item was bought. Its rewards are applied here and
    // the same list is written into the journal entry below, so the two must stay in step.
    const LootRewards questRewards = ReportTaskAction(player, QuestTaskAction::PurchaseAvatarItem, {bought});
    for (LootReward* reward : questRewards) {
        player.ApplyLootReward(reward);
    }
    ValidationManager::Instance()->PurchaseStackableItems(item->id, 1, Loots::WriteLootsNode(questRewards));
    // Sent only now, when Buy has added what was spent; the earlier returns leave the event
    // unsent.
    event.Send();
    ++avatarItemsBoughtAmount;

    // Equipping comes after the purchase, and the buttons after both, so that the price disappears
    // once the item is worn. The result is ignored: the purchase stands even if the item could not
    // be put on.
    TryEquipItem(item);
    UpdateButton(item);
    GameEventManager::Instance()->NotifyAvatarItemPurchased(As<Item::AvatarItem>(bought));
    return true;
}

void AvatarShopMenu::OnEquipCancelClick() {
    // Leaves the item being tried by moving the selection back to what is worn.
    ItemsPanel()->SelectEquippedEntry();
}

void AvatarShopMenu::OnHelpButtonClick() {
    GetUIController()->CreateMenu(HELP_MENU_PREFAB);
}

void AvatarShopMenu::OnSettingButtonClick() {
    Menus::settingsMenu->Show();
}

Ptr<CostGroupDescription> AvatarShopPurchaseButton::GetCost() {
    // Without a selection there is no cost. The button has to sit below an AvatarShopMenu.
    const AvatarItemDescription* item = Object()->GetInParents<AvatarShopMenu>()->SelectedAvatarItem();
    return item ? item->Cost() : nullptr;
}

void AvatarShopPurchaseButton::OnSpendConfirm() {
    AvatarShopMenu* shop = Object()->GetInParents<AvatarShopMenu>();
    // The selection is read again at the moment of confirming; if it is empty, nothing is bought.
    if (AvatarItemDescription* item = shop->SelectedAvatarItem()) {
        shop->PurchaseItem(item);
    }
}

void AvatarShopInfoPanel::OnSetFirstName() {
    GetPlayerAvatarComponent()->SaveFirstName();
}

void AvatarShopInfoPanel::OnSetLastName() {
    GetPlayerAvatarComponent()->SaveLastName();
}

void AvatarShopInfoPanel::OnSetGender() {
    GetGameActorItem()->SaveGender();
}

void ToolTipOpenAvatarShop::Open() {
    // Without an unlocked avatar, Create gives null and no menu appears, yet the open event is
    // still fired.
    AvatarShopMenu::Create(PlayerAvatarManager::Instance()->GetFirstUnlockedPlayerAvatarGameActor(), nullptr);
    FireOpenEvent();
}
