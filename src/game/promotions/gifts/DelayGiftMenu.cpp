/*
 * Runs the gift's menu, the HUD button that stands for a waiting gift, and the flight of the icon
 * from one to the other. Show() starts the gift and fills the menu, and OnDisabled() decides on
 * closing between Collect() and FlyToButton(). A landed icon reaches DelayGiftFlyIconTarget, which
 * makes the button look the gift up again and show it. Menu and button each run their own
 * one-second countdown against the same gift, so neither depends on the other being open.
 */
#include "game/promotions/gifts/DelayGiftMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/market/shop/ShowShopItemCategoriesMenu.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

namespace {

constexpr int kCountdownUnits = 3;

std::string TimeLeftText(float seconds) {
    return TimeFormatUtils::FormatTime(seconds, kCountdownUnits, /*includeTrailingZeros=*/true, /*includeSeconds=*/true,
                                       Utils::TimeUnitStringFormat::OneLetterAbbreviation);
}

}  // namespace

// Returns null when the menu could not be created, in which case the gift is not started either,
// since Show() does that.
DelayGiftMenu* DelayGiftMenu::Create(DelayGiftItem* item) {
    auto* menu = UIController::Instance()->CreateMenu<DelayGiftMenu>(MENU_TEMPLATE);
    if (menu) {
        menu->Show(item);
    }
    return menu;
}

void DelayGiftMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryTemplate", rewardEntryTemplate);
    fields.Add("characterTemplate", characterTemplate);
    fields.Add("iconContainer", iconContainer);
    fields.Add("characterContainer", characterContainer);
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("timePanel", timePanel);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("okButton", okButton);
    fields.Add("collectButton", collectButton);
}

void DelayGiftMenu::Show(DelayGiftItem* item) {
    delayGiftItem = item;
    // One reading of the clock serves both the start and the claim check, so the two cannot
    // disagree about the moment.
    const DateTime now = NowUtc();
    item->TryStart(now);
    DelayGiftItemDescription& description = *item->delayGiftItemDescription;
    nameLabel->SetTextId(description.Name());
    descriptionLabel->SetTextId(description.description);
    MenuUtils::Clear(iconContainer);
    description.CreateIcon(iconContainer);
    MenuUtils::SetUILayer(iconContainer);
    CreateCharacter();
    CreateRewardEntries();
    const bool canClaim = item->CanClaim(now);
    Refresh(canClaim);
    // A gift that is ready at once has its time panel hidden by Refresh() and needs no countdown.
    if (!canClaim) {
        StartTask(CountDown());
    }
}

void DelayGiftMenu::CreateCharacter() {
    MenuUtils::Clear(characterContainer);
    SceneObject* character = MenuUtils::CreateFromTemplate(characterTemplate, characterContainer);
    if (!character) {
        return;
    }
    PuppetUtils::ApplyActor(character, delayGiftItem->delayGiftItemDescription->actorId);
    MenuUtils::SetUILayer(characterContainer);
}

void DelayGiftMenu::CreateRewardEntries() {
    MenuUtils::Clear(rewardGrid);
    const Lootable* loot = delayGiftItem->delayGiftItemDescription->loot;
    // These loots are made for display and are not handed to the player; Collect() gets the real
    // rewards from TryClaim().
    const Ptr<Loots> shown = loot ? loot->CreateLoots() : nullptr;
    if (!shown) {
        return;
    }
    for (LootReward* reward : shown->rewards) {
        SceneObject* entry = reward ? MenuUtils::CreateFromTemplate(rewardEntryTemplate, rewardGrid) : nullptr;
        if (auto* rewardEntry = entry ? entry->Get<RewardEntry>() : nullptr) {
            rewardEntry->SetReward(reward);
        }
    }
}

// Exactly one of the two buttons is active, and the time panel goes with the OK button. The
// description is set here too, because the text changes when the countdown ends with the menu
// open.
void DelayGiftMenu::Refresh(bool canClaim) {
    MenuUtils::SetActive(okButton, !canClaim);
    MenuUtils::SetActive(timePanel, !canClaim);
    MenuUtils::SetActive(collectButton, canClaim);
    descriptionLabel->SetTextId(canClaim ? std::string(TEXT_READY)
                                         : delayGiftItem->delayGiftItemDescription->description);
}

// Reads the time left afresh on each pass instead of subtracting a second, so late frames do not
// add up to an error. With 2.5 seconds left it writes about 2.5, 1.5 and 0.5, and the next pass
// finds zero or less and switches to the ready state, up to a second after the actual moment.
Task DelayGiftMenu::CountDown() {
    while (true) {
        const float left = delayGiftItem->GetTimeLeft(NowUtc());
        timeLabel->SetText(TimeLeftText(left));
        if (left <= 0) {
            Refresh(true);
            co_return;
        }
        co_await Seconds(1);
    }
}

void DelayGiftMenu::OnDisabled() {
    // Disabling also happens when the game shuts down, and then nothing may be collected or sent
    // flying.
    if (!MainController::IsPlaying()) {
        return;
    }
    UIController::Instance()->DestroyMenu(GetMenuBase());
    // A gift without an owner no longer belongs to a player, so there is nothing to claim or to
    // show on the HUD.
    if (!delayGiftItem || !delayGiftItem->Owner()) {
        return;
    }
    // Checked again at closing, so a gift that became ready while the menu was open is collected.
    if (delayGiftItem->CanClaim(NowUtc())) {
        Collect();
    } else {
        FlyToButton();
    }
}

void DelayGiftMenu::Collect() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    LootRewards rewards;
    // The claim has to succeed before any reward is applied; a refused claim leaves the player as
    // he was.
    if (!delayGiftItem->TryClaim(NowUtc(), rewards)) {
        return;
    }
    for (LootReward* reward : rewards) {
        player->ApplyLootReward(reward);
    }
    // The entries show a roll of their own, which flies in place of what was granted.
    for (RewardEntry* entry : rewardGrid->GetAllInChildren<RewardEntry>()) {
        entry->CreateFlyIcon();
    }
    ShowShopItemCategoriesMenu::TryCreate(rewards);
}

// Sends the gift's own icon to the HUD button. Does nothing without a button or a place to land,
// or when the button already stands for this gift, as after reopening the menu from it.
void DelayGiftMenu::FlyToButton() {
    DelayGiftButton* button = DelayGiftButton::Instance();
    if (!button || !button->IconContainer() || (button->Gift() && button->Gift() == delayGiftItem.Get())) {
        return;
    }
    const std::vector<SceneObject*> icons = iconContainer->Children();
    // With no icon there is no landing to trigger the refresh, so the button is refreshed
    // directly.
    if (icons.empty()) {
        button->Refresh();
        return;
    }
    SceneObject* icon = icons.front();
    // Moved out of the menu so that it is not destroyed along with it; keeping the world placement
    // stops it from jumping on the change of parent.
    icon->SetParent(Menus::IngameUIPanelForeground(), Keep::World);
    // The menu goes at the end of this frame, so the icon sets off from where it has been put.
    if (FlyIcon* flight = FlyIcon::AddTo(icon, icon, button->IconContainer())) {
        // The scale at the target comes from the x axis alone, which suits a container scaled
        // evenly.
        flight->scale = button->IconContainer()->LocalScale().x;
    }
}

void DelayGiftButton::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("timeLabel", timeLabel);
    fields.Add("timeLabelPanel", timeLabelPanel);
    fields.Add("collectNowPanel", collectNowPanel);
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnClick", &DelayGiftButton::OnClick);
}

void DelayGiftButton::OnStarted() {
    isStarted = true;
    Refresh();
}

// Takes the countdown up again when the button returns to view. Before OnStarted() it does
// nothing, as Refresh() has not yet chosen a gift; old tasks are stopped first so that two
// countdowns do not run side by side.
void DelayGiftButton::OnEnabled() {
    if (isStarted && delayGiftItem && delayGiftItem->HasStarted() && !delayGiftItem->CanClaim(NowUtc())) {
        StopAllTasks();
        StartTask(CountDown());
    }
}

void DelayGiftButton::OnDestroyed() {
    RemoveInstance();
    Unsubscribe();
}

// Shows the player's gift once it has started. One that has not been started stays off the HUD,
// because its menu must be shown first.
void DelayGiftButton::Refresh() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    DelayGiftItem* gift = player ? player->FindItemWithType<DelayGiftItem>() : nullptr;
    if (gift && gift->HasStarted()) {
        Show(gift);
    } else {
        Hide();
    }
}

void DelayGiftButton::Show(DelayGiftItem* item) {
    // Must come before delayGiftItem is replaced, since it is the old gift that has to be let go.
    // For the same gift it prevents a second subscription.
    Unsubscribe();
    delayGiftItem = item;
    StopAllTasks();
    MenuUtils::SetActive(content, true);
    MenuUtils::Clear(iconContainer);
    item->delayGiftItemDescription->CreateIcon(iconContainer);
    MenuUtils::SetUILayer(iconContainer);
    item->ClaimedEvent.Subscribe(this, &DelayGiftButton::OnClaimed);
    ShowState();
}

void DelayGiftButton::ShowState() {
    const bool canClaim = delayGiftItem->CanClaim(NowUtc());
    MenuUtils::SetActive(collectNowPanel, canClaim);
    MenuUtils::SetActive(timeLabelPanel, !canClaim);
    // In an inactive object the countdown is left to OnEnabled().
    if (!canClaim && Object()->IsActiveInScene()) {
        StartTask(CountDown());
    }
}

Task DelayGiftButton::CountDown() {
    // The gift can be cleared between two passes, so it is checked each time before it is read.
    while (delayGiftItem) {
        const float left = delayGiftItem->GetTimeLeft(NowUtc());
        timeLabel->SetText(TimeLeftText(left));
        if (left <= 0) {
            MenuUtils::SetActive(collectNowPanel, true);
            MenuUtils::SetActive(timeLabelPanel, false);
            co_return;
        }
        co_await Seconds(1);
    }
}

void DelayGiftButton::OnClick() {
    if (delayGiftItem && delayGiftItem->Owner()) {
        DelayGiftMenu::Create(delayGiftItem);
    }
}

void DelayGiftButton::OnClaimed(DelayGiftItem* /*item*/) {
    // Unsubscribe() finds the gift through delayGiftItem, so the pointer is cleared last.
    Unsubscribe();
    Hide();
    delayGiftItem = nullptr;
}

void DelayGiftButton::Hide() {
    StopAllTasks();
    MenuUtils::SetActive(content, false);
}

void DelayGiftButton::Unsubscribe() {
    if (delayGiftItem) {
        delayGiftItem->ClaimedEvent.UnsubscribeAll(this);
    }
}

void DelayGiftFlyIconTarget::DeclareFields(Fields& fields) {
    fields.Add("delayGiftButton", delayGiftButton);
}

// Refresh() comes first, so the button already shows the gift when it bounces.
void DelayGiftFlyIconTarget::OnFlyIconComplete() {
    if (delayGiftButton) {
        delayGiftButton->Refresh();
        Utils::SceneObjectUtils::Bounce(delayGiftButton->Object());
    }
}
