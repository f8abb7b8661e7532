/*
 * Shows a gift box of the advent calendar and the menu that a click on it opens. The box draws
 * itself from the state that the calendar item reports and then sleeps until that state is due to
 * change. The menu picks its panels once, when it opens, and claims or buys the gift through the
 * same item. Rewards from either way wait in appliedOnCollect until the player collects them or
 * the menu is disabled, and the box is then refreshed.
 */
#include "game/promotions/calendar/AdventCalendarGift.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sign.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/promotions/calendar/AdventCalendarItem.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kBoxClosed = "AdventboxClosed";
constexpr const char* kBoxOpening = "AdventboxOpening";
constexpr const char* kBoxReward = "AdventboxReward";
constexpr const char* kBoxDisappear = "AdventboxDisappear";
constexpr const char* kBoxStatic = "AdventboxStatic";
constexpr const char* kFrozenIntro = "FrozenboxIntro";
constexpr const char* kFrozenClosed = "FrozenboxClosed";
constexpr const char* kFrozenOpening = "FrozenboxOpening";

}  // namespace

void AdventCalendarGift::DeclareFields(Fields& fields) {
    fields.Add("giftId", giftId);
    fields.Add("giftBox", giftBox);
    fields.Add("frozenGiftBox", frozenGiftBox);
    fields.Add("label", label);
    fields.Add("frozenLabel", frozenLabel);
    fields.Operation("OnClickThrough", &AdventCalendarGift::OnClickThrough);
}

void AdventCalendarGift::OnCreated() {
    // Both labels get the same sprite, so the number stays the same when the box freezes.
    const std::string number = NUMBER_SPRITE + std::to_string(giftId);
    if (label) {
        label->SetEmoji(number);
    }
    if (frozenLabel) {
        frozenLabel->SetEmoji(number);
    }
}

void AdventCalendarGift::SetGift(AdventCalendarItem* item, AdventCalendarGiftDescription* gift) {
    adventCalendarItem = item;
    giftDescription = gift;
    Refresh();
}

void AdventCalendarGift::Refresh() {
    if (!adventCalendarItem || !giftDescription) {
        return;
    }
    // Ends the wait begun by an earlier refresh, so that repeated refreshes do not leave several
    // waits behind.
    StopAllTasks();
    const DateTime now = NowUtc();
    // Tested before expiry, so a gift that was claimed in time stays hidden after its time has
    // passed instead of turning into a frozen box.
    if (adventCalendarItem->IsGiftClaimed(giftId)) {
        MenuUtils::SetActive(giftBox, false);
        MenuUtils::SetActive(frozenGiftBox, false);
        return;
    }
    if (adventCalendarItem->IsGiftExpired(giftId, now)) {
        MenuUtils::SetActive(giftBox, false);
        MenuUtils::SetActive(frozenGiftBox, true);
        return;
    }
    MenuUtils::SetActive(giftBox, true);
    MenuUtils::SetActive(frozenGiftBox, false);
    // An open gift next changes at its end, when it freezes, and an upcoming one at its start,
    // when it opens. Each wait is set for that moment.
    if (adventCalendarItem->IsTimeToClaimGift(giftId, now)) {
        if (auto* animation = giftBox ? giftBox->GetInChildren<ClipPlayer>() : nullptr) {
            animation->Play(ANIMATION_ACTIVE);
        }
        StartTask(WaitUntilChange(adventCalendarItem->GetGiftEndTime(*giftDescription)));
    } else {
        StartTask(WaitUntilChange(adventCalendarItem->GetGiftStartTime(*giftDescription)));
    }
}

Task AdventCalendarGift::WaitUntilChange(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    // Must stay the last step, because Refresh stops this object's tasks and starts the next wait
    // itself.
    Refresh();
}

void AdventCalendarGift::OnClickThrough(OnClickResult* result) {
    // Upcoming and expired gifts open the menu as well; only a claimed one ignores the click. A
    // click that something else has already processed is left alone.
    if (result->processed || !adventCalendarItem || adventCalendarItem->IsGiftClaimed(giftId)) {
        return;
    }
    AdventCalendarGiftMenu::Create(this);
    result->processed = true;
}

AdventCalendarGiftMenu* AdventCalendarGiftMenu::Create(AdventCalendarGift* gift) {
    auto* menu = UIController::Instance()->CreateMenu<AdventCalendarGiftMenu>(MENU_TEMPLATE);
    menu->ShowGift(gift);
    return menu;
}

void AdventCalendarGiftMenu::DeclareFields(Fields& fields) {
    fields.Add("giftNumberLabel", giftNumberLabel);
    fields.Add("frozenBox", frozenBox);
    fields.Add("collectButton", collectButton);
    fields.Add("expiredPanel", expiredPanel);
    fields.Add("upcomingPanel", upcomingPanel);
    fields.Add("upcomingLabel", upcomingLabel);
    fields.Add("costLabel", costLabel);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("rewardCountLabel", rewardCountLabel);
    fields.Add("rewardNameLabel", rewardNameLabel);
    fields.Add("giftAnimation", giftAnimation);
    fields.Add("clickLayer", clickLayer);
    fields.Add("flyIconScale", flyIconScale);
    fields.Operation("OnClick", &AdventCalendarGiftMenu::OnClick);
    fields.Operation("OnBuyClick", &AdventCalendarGiftMenu::OnBuyClick);
    fields.Operation("OnCollectClick", &AdventCalendarGiftMenu::OnCollectClick);
}

// Sorts the gift into one of three states: expired, upcoming or open. They are settled here and
// not tested again while the menu is up; an open gift's menu closes at the gift's end rather than
// turning into the frozen view.
void AdventCalendarGiftMenu::ShowGift(AdventCalendarGift* value) {
    gift = value;
    const AdventCalendarItem& item = *gift->Item();
    const AdventCalendarGiftDescription& description = *gift->GiftDescription();
    const DateTime now = NowUtc();
    MenuUtils::SetText(giftNumberLabel, std::to_string(gift->giftId));
    MenuUtils::SetActive(collectButton, false);
    const bool expired = item.IsGiftExpired(gift->giftId, now);
    // The comparison is strict, so a gift whose start is exactly now counts as open.
    const bool upcoming = !expired && item.GetGiftStartTime(description) > now;
    MenuUtils::SetActive(frozenBox, expired);
    MenuUtils::SetActive(expiredPanel, expired);
    MenuUtils::SetActive(upcomingPanel, upcoming);
    // The layer takes the tap that claims the gift, so it is active only for an open one.
    MenuUtils::SetActive(clickLayer, !expired && !upcoming);
    if (expired) {
        const CostGroupDescription* cost = description.cost;
        if (cost && !cost->costs.empty()) {
            // Only the first cost of the group is shown as the price.
            MenuUtils::SetPrice(cost->costs.front(), costIconContainer, costLabel);
        }
        Play(kFrozenIntro, kFrozenClosed);
    } else if (upcoming) {
        // DateText runs first and fills in its own month and day; its result then replaces "date"
        // in the upcoming text.
        Utils::LocalizationUtils::SetTempReplacementText("date", DateText(item.GetGiftStartTime(description)));
        upcomingLabel->SetText(Utils::LocalizationUtils::Get(TEXT_UPCOMING));
        Play(kBoxStatic);
    } else {
        Play(kBoxClosed);
        StartTask(CloseAt(item.GetGiftEndTime(description)));
    }
    // Applies in all three states: no gift menu outlasts the calendar, unless a claim or purchase
    // has stopped the timers.
    StartTask(CloseAt(item.GetExpireTime()));
}

std::string AdventCalendarGiftMenu::DateText(DateTime utc) {
    // The date shown is the player's own: 23:30 UTC on 5 December is 6 December one hour further
    // east, which gives the key Month12 and the day 6.
    const DateTime local = utc.ToLocal();
    Utils::LocalizationUtils::SetTempReplacementText(
        "month", Utils::LocalizationUtils::Get("Month" + std::to_string(local.Month())));
    Utils::LocalizationUtils::SetTempReplacementText("day", local.Day());
    return Utils::LocalizationUtils::Get("Date");
}

void AdventCalendarGiftMenu::Play(const char* clip, const char* then) {
    if (!giftAnimation) {
        return;
    }
    giftAnimation->Play(clip);
    // The second clip is optional and follows when the first has ended.
    if (then) {
        giftAnimation->Queue(then);
    }
}

Task AdventCalendarGiftMenu::CloseAt(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    Close();
}

void AdventCalendarGiftMenu::Close() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

void AdventCalendarGiftMenu::OnClick() {
    LootRewards rewards;
    // The item has the last word on the claim and fills in the rewards. If it refuses, the menu
    // stays as it was.
    if (!gift || !gift->Item()->TryClaimGift(gift->giftId, NowUtc(), rewards)) {
        return;
    }
    // Stops the timers from ShowGift, which could otherwise close the menu while the reward is
    // waiting to be collected.
    StopAllTasks();
    ShowRewards(rewards);
    Play(kBoxOpening, kBoxReward);
    MenuUtils::SetActive(collectButton, true);
    MenuUtils::SetActive(clickLayer, false);
}

void AdventCalendarGiftMenu::OnBuyClick() {
    if (!gift) {
        return;
    }
    AdventCalendarItem& item = *gift->Item();
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // Without a cost the gift cannot be bought, and the click does nothing.
    CostGroupDescription* cost = item.GetBuyExpiredGiftCost(gift->giftId);
    if (!cost) {
        return;
    }
    if (item.CanAffordExpiredGift(gift->giftId)) {
        Buy();
        return;
    }
    // The player is short of something, so the missing part is offered first and OnMissingBought
    // then completes the purchase. If no offer can be made, this menu gives way to the one where
    // the first missing thing is found.
    const auto event = Make<GemSpendAnalyticsEvent>(&player, GemSpendGameAction::Other, GemSpendType::Other,
                                                    GemSpendGameFeature::Other);
    const bool offered = IngredientUtils::TryShowBuyMissingIngredientsFromCost(
        cost, player, nullptr, event, Bind(this, &AdventCalendarGiftMenu::OnMissingBought), /*validation=*/true);
    if (!offered) {
        Close();
        cost->GotoFirstNotEnoughMenu(nullptr);
    }
}

void AdventCalendarGiftMenu::OnMissingBought(ZarvoAnalyticsEvent* /*event*/) {
    // Goes through the whole purchase again, so the item can still refuse if the gift's state has
    // changed since the offer.
    Buy();
}

void AdventCalendarGiftMenu::Buy() {
    LootRewards rewards;
    if (!gift || !gift->Item()->TryBuyExpiredGift(gift->giftId, NowUtc(), rewards)) {
        return;
    }
    // As with a claim, the closing timer must not cut off the reward.
    StopAllTasks();
    ShowRewards(rewards);
    Play(kFrozenOpening, kBoxReward);
    MenuUtils::SetActive(collectButton, true);
    MenuUtils::SetActive(expiredPanel, false);
}

void AdventCalendarGiftMenu::ShowRewards(const LootRewards& rewards) {
    // Only the first reward is shown and flown; the others are credited all the same.
    reward = rewards.empty() ? nullptr : rewards.front();
    MenuUtils::Clear(rewardIconContainer);
    rewardIcon = reward ? reward->CreateIcon(rewardIconContainer) : nullptr;
    MenuUtils::SetUILayer(rewardIconContainer);
    const int count = reward ? reward->GetCount() : 0;
    // A count of 1 is not written out: one item shows no number, five show "5".
    MenuUtils::SetActive(rewardCountLabel ? rewardCountLabel->Object() : nullptr, count > 1);
    if (count > 1) {
        MenuUtils::SetText(rewardCountLabel, std::to_string(count));
    }
    const std::string name = reward ? reward->GetNameWithoutCount().value_or("") : "";
    MenuUtils::SetActive(rewardNameLabel ? rewardNameLabel->Object() : nullptr, !name.empty());
    MenuUtils::SetText(rewardNameLabel, name);
    // The rewards are only held here; ApplyGrantedRewards credits them to the player later.
    appliedOnCollect = rewards;
}

void AdventCalendarGiftMenu::ApplyGrantedRewards() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    for (LootReward* each : appliedOnCollect) {
        player->ApplyLootReward(each);
    }
    // Emptying the list keeps the rewards from being credited twice, since OnCollectClick and then
    // OnDisabled both come through here.
    appliedOnCollect.clear();
}

void AdventCalendarGiftMenu::OnCollectClick() {
    // The credit covers the whole list and does not depend on the flight below, which is for show
    // and needs both a reward and its icon.
    ApplyGrantedRewards();
    if (reward && rewardIcon) {
        if (FlyIcon* flight = FlyIcon::CreateFromReward(reward, rewardIcon, rewardIcon)) {
            flight->scale = flyIconScale;
        }
    }
    rewardIcon = nullptr;
    MenuUtils::SetActive(rewardCountLabel ? rewardCountLabel->Object() : nullptr, false);
    MenuUtils::SetActive(rewardNameLabel ? rewardNameLabel->Object() : nullptr, false);
    MenuUtils::SetActive(collectButton, false);
    Play(kBoxDisappear);
    // The menu stays up until the vanishing box has finished its clip.
    StartTask(CloseWhenStopped());
}

Task AdventCalendarGiftMenu::CloseWhenStopped() {
    co_await AnimationUtils::WaitForAnimationToStop(giftAnimation);
    Close();
}

void AdventCalendarGiftMenu::OnDisabled() {
    // Once the game has stopped playing, neither the player nor the menus are touched.
    if (!MainController::IsPlaying()) {
        return;
    }
    // A reward that was granted and never collected must not stay pending for good.
    ApplyGrantedRewards();
    // Close only deactivates the menu; it is destroyed here, after the rewards have been credited.
    UIController::Instance()->DestroyMenu(GetMenuBase());
    if (gift) {
        // A gift that was claimed or bought in the menu now disappears from the calendar.
        gift->Refresh();
    }
}
