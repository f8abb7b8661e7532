/*
 * Shows rewards as entries on a currency page and an item page and walks through them with a
 * single button. ShowRewards fills the grids and the entry lists, and OnAccept reads which grid is
 * active to know the page, so only one grid may be active at a time. Each press credits the page
 * being left. After the last page, Finish reports all entries in one event, has the subclass claim
 * the gift, closes the menu and hands the rewards to the shop category menu.
 */
#include "game/social/gifts/GiftRewardMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/market/shop/ShowShopItemCategoriesMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

namespace {

bool GoesToItemsPage(const LootReward& reward) {
    const auto* item = As<LootItemReward>(&reward);
    // Vouchers fail the last test and so land on the currency page, as does an item reward without
    // a description.
    return item && item->itemDescription && !As<VoucherItemDescription>(item->itemDescription.Get());
}

void LayOut(SceneObject* grid) {
    if (ChildLayout* layout = grid ? grid->Get<ChildLayout>() : nullptr) {
        layout->Reposition();
    }
}

bool HasEntries(SceneObject* grid) {
    return grid && !grid->Children().empty();
}

}  // namespace

void GiftRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("itemRewardEntryPrefab", itemRewardEntryPrefab);
    fields.Add("gridCurrencies", gridCurrencies);
    fields.Add("gridItems", gridItems);
    fields.Add("validateLabel", validateLabel);
    fields.Add("avatarContainer", avatarContainer);
    fields.Operation("OnAccept", &GiftRewardMenu::OnAccept);
}

void GiftRewardMenu::ShowPortrait(std::string_view prefabName, int actorId, std::string_view animation) {
    if (avatarContainer) {
        Utils::AvatarUtils::SetAvatarPortrait(*this, avatarContainer, prefabName, actorId, animation);
    }
}

void GiftRewardMenu::ShowRewards(const LootRewards& rewards) {
    MenuUtils::Clear(gridCurrencies);
    MenuUtils::Clear(gridItems);
    rewardEntries.clear();
    currencyEntries.clear();
    itemEntries.clear();
    for (const Ptr<LootReward>& reward : rewards) {
        if (!reward) {
            continue;
        }
        const bool isItem = GoesToItemsPage(*reward);
        SceneObject* entry = MenuUtils::CreateFromTemplate(isItem ? itemRewardEntryPrefab : entryPrefab,
                                                           isItem ? gridItems : gridCurrencies);
        auto* shown = entry ? entry->GetInChildren<RewardEntry>(Inactive::Include) : nullptr;
        if (!shown) {
            continue;
        }
        shown->SetReward(reward);
        OnRewardEntryMade(*shown, *reward);
        // This list spans both pages and serves the analytics and the shop menu; the list for the
        // single page lets a press credit that page alone.
        rewardEntries.emplace_back(shown);
        (isItem ? itemEntries : currencyEntries).emplace_back(shown);
    }
    ShowFirstPage();
}

void GiftRewardMenu::ShowFirstPage() {
    // Currencies come first. With both kinds present the button announces a next page; with only
    // one kind, or none, it already reads as accept.
    if (HasEntries(gridCurrencies)) {
        MenuUtils::SetActive(gridCurrencies, true);
        MenuUtils::SetActive(gridItems, false);
        LayOut(gridCurrencies);
        validateLabel->SetTextId(HasEntries(gridItems) ? NextButtonKey() : AcceptButtonKey());
    } else if (HasEntries(gridItems)) {
        ShowItemsPage();
    } else {
        MenuUtils::SetActive(gridCurrencies, false);
        MenuUtils::SetActive(gridItems, false);
        validateLabel->SetTextId(AcceptButtonKey());
    }
}

void GiftRewardMenu::ShowItemsPage() {
    MenuUtils::SetActive(gridCurrencies, false);
    MenuUtils::SetActive(gridItems, true);
    // The grid is laid out only after it has been made active.
    LayOut(gridItems);
    validateLabel->SetTextId(AcceptButtonKey());
}

bool GiftRewardMenu::IsShowingCurrencies() const {
    // An active but empty currency grid does not count as a page.
    return gridCurrencies && gridCurrencies->IsActiveSelf() && HasEntries(gridCurrencies);
}

void GiftRewardMenu::OnAccept() {
    // A press after finishing would otherwise credit the last page a second time.
    if (finished) {
        return;
    }
    if (IsShowingCurrencies()) {
        FlyPage(currencyEntries);
        // With items still to come, the first press only turns the page, and Finish waits for the
        // second.
        if (HasEntries(gridItems)) {
            ShowItemsPage();
            return;
        }
    } else if (gridItems && gridItems->IsActiveSelf()) {
        FlyPage(itemEntries);
    }
    // A menu without entries gets here on its first press, having credited nothing.
    Finish();
}

void GiftRewardMenu::FlyPage(const std::vector<Ref<RewardEntry>>& page) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    for (const Ref<RewardEntry>& entry : page) {
        if (!entry || !entry->Reward()) {
            continue;
        }
        entry->CreateFlyIcon();
        // The icon flies even without a local player, but crediting needs one.
        if (player) {
            entry->Reward()->AddToPlayer(*player);
        }
    }
}

void GiftRewardMenu::Finish() {
    // Set before anything else, so a press that arrives during the steps below is ignored.
    finished = true;
    SendAnalytics();
    Claim();
    // The rewards are gathered before the menu is deactivated, because OnDisabled has the menu
    // destroyed and the entries that hold them belong to it.
    LootRewards rewards;
    for (const Ref<RewardEntry>& entry : rewardEntries) {
        if (entry && entry->Reward()) {
            rewards.emplace_back(entry->Reward());
        }
    }
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
    ShowShopItemCategoriesMenu::TryCreate(rewards);
}

void GiftRewardMenu::SendAnalytics() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player || rewardEntries.empty()) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::csCreditSuccess, player);
    event.AddParam(AnalyticsEventParameter::vipMessage, IsVipMessage());
    event.AddParam(AnalyticsEventParameter::globalGiftMessage, IsGlobalGiftMessage());
    for (const Ref<RewardEntry>& entry : rewardEntries) {
        if (entry && entry->Reward()) {
            // Each reward adds its part to the same event, which is therefore sent only after the
            // loop.
            entry->Reward()->NotifyEarnEvent(*player, &event);
        }
    }
    event.Send();
}

void GiftRewardMenu::OnDisabled() {
    // The menu is destroyed only while the game is playing, not when it is disabled for another
    // reason, such as shutdown.
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}
