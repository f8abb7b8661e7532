/*
 * Shows one offer, an offer pack or a timed offer, in a popup menu with a card inside, and reports
 * to analytics what the player does there. A menu's static Create builds it from the offer's own
 * template, notes where purchases come from, activates it and hands the offer to its card. The
 * card stores the offer and then runs the shared Fill, which asks the derived card for the time
 * left and for which rewards to show. While open, card and menu both listen to the receipt event:
 * the card reports the purchase, the menu closes. The offer must be stored in the card before Fill
 * runs, because the virtual methods that Fill calls read it.
 */
#include "game/monetization/offers/OfferMenus.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/AvatarUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/monetization/menus/IapLootEntry.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/offers/IapPackAnalyticsUtils.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace Localization = Utils::LocalizationUtils;

void IapPackBaseEntry::DeclareFields(Fields& fields) {
    fields.Add("defaultEntryPrefab", defaultEntryPrefab);
    fields.Add("shopItemEntryPrefab", shopItemEntryPrefab);
    fields.Add("smallEntryPrefab", smallEntryPrefab);
    fields.Add("rewardIconContainers", rewardIconContainers);
    fields.Add("smallRewardIconContainers", smallRewardIconContainers);
    fields.Add("titleLabel", titleLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("purchaseCountLabel", purchaseCountLabel);
    fields.Add("percentageOffLabel", percentageOffLabel);
    fields.Add("percentageOffBadge", percentageOffBadge);
    fields.Add("timePanel", timePanel);
    fields.Add("debugLabel", debugLabel);
    fields.Add("prefab1Container", prefab1Container);
    fields.Add("prefab2Container", prefab2Container);
    fields.Add("avatar1Container", avatar1Container);
    fields.Add("avatar2Container", avatar2Container);
    fields.Add("bgContainer", bgContainer);
    fields.Add("useShopEntryBg", useShopEntryBg);
    fields.Operation("OnBuy", &IapPackBaseEntry::OnBuy);
}

IapShopEntry* IapPackBaseEntry::GetShopEntry() const {
    return Object()->Get<IapShopEntry>();
}

void IapPackBaseEntry::OnEnabled() {
    // The handler is a pointer to a virtual method, so the event reaches the override in the
    // derived card. OnDisabled drops the subscription again, which keeps a closed card from
    // reporting purchases.
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.Subscribe(this, &IapPackBaseEntry::OnReceiptValidatedEvent);
    }
}

void IapPackBaseEntry::OnDisabled() {
    for (SceneObject* container : rewardIconContainers) {
        MenuUtils::Clear(container);
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
}

// The tap is reported before the store entry is clicked, so it is counted whether or not a
// purchase follows. The buying itself is left to the store entry on the same object.
void IapPackBaseEntry::OnBuy() {
    SendTapButtonPurchase();
    if (IapShopEntry* shopEntry = GetShopEntry()) {
        shopEntry->OnClick();
    }
}

void IapPackBaseEntry::Fill(IapPackBaseDescription& description) {
    IapShopEntry* shopEntry = GetShopEntry();
    // The store entry gets the offer first: FillRewards further down takes its list from that
    // entry and not from the description.
    shopEntry->SetIap(&description, nullptr, false);
    MenuUtils::SetText(titleLabel, Localization::Get(description.title));
    if (debugLabel) {
        Destroy(debugLabel);
    }
    if (purchaseCountLabel) {
        // What remains is the allowed amount less what the player already owns under the offer's
        // id. With 3 allowed and 1 owned, left is 2 and the plural text is used; with 2 owned,
        // left is 1 and the singular text is used, as it is for 0. The "count" replacement is set
        // before the text that uses it is looked up.
        const int left =
            description.maxPurchaseAmountAllowed - MainController::GetLocalPlayer()->GetItemCount(description.id, 0);
        Localization::SetTempReplacementText("count", left);
        purchaseCountLabel->SetText(Localization::Get(left > 1 ? "PurchaseCountLeft" : "PurchaseCountLeftSingular"));
    }
    // One badge serves two texts, and the offer's own badge text wins over the percentage. With
    // both empty the badge is hidden and its label is left as it was.
    const bool hasBadge = !description.badgeText.empty() || !description.percentageOff.empty();
    MenuUtils::SetActive(percentageOffBadge, hasBadge);
    if (hasBadge && percentageOffLabel) {
        if (!description.badgeText.empty()) {
            percentageOffLabel->SetText(Localization::Get(description.badgeText));
        } else {
            Localization::SetTempReplacementText("percentage", description.percentageOff);
            percentageOffLabel->SetText(Localization::Get("PercentageOff"));
        }
    }
    updatesTime = CanExpire();
    MenuUtils::SetActive(timePanel, updatesTime);
    if (updatesTime) {
        // Forced, because the remembered time may already equal the new one. It starts at -1,
        // which is also what a pack that ran out half a second ago yields, since floor(-0.5) is
        // -1; without the force the label would keep its template text.
        RefreshTime(true);
    }
    // Both containers are emptied even when the new offer names no character, so a card that is
    // filled again does not keep the pictures of the offer before.
    MenuUtils::Clear(prefab1Container);
    MenuUtils::Clear(prefab2Container);
    if (!description.characterPrefab1.empty() && prefab1Container) {
        MenuUtils::SetUILayer(MenuUtils::CreateFromTemplate(description.characterPrefab1, prefab1Container));
    }
    if (!description.characterPrefab2.empty() && prefab2Container) {
        MenuUtils::SetUILayer(MenuUtils::CreateFromTemplate(description.characterPrefab2, prefab2Container));
    }
    if (description.actorId1 != 0) {
        Utils::AvatarUtils::SetAvatarPortrait(*this, avatar1Container, description.portraitPrefab1,
                                              description.actorId1, description.actorAnimation1);
    }
    if (description.actorId2 != 0) {
        Utils::AvatarUtils::SetAvatarPortrait(*this, avatar2Container, description.portraitPrefab2,
                                              description.actorId2, description.actorAnimation2);
    }
    FillRewards(description);
    // The same card can stand in a popup or use the shop's look; useShopEntryBg picks which of the
    // offer's two backgrounds applies. With an empty name the background already in the container
    // stays.
    const std::string& background = useShopEntryBg ? description.shopEntryBgPrefab : description.bgPrefab;
    if (bgContainer && !background.empty()) {
        MenuUtils::Clear(bgContainer);
        MenuUtils::SetUILayer(MenuUtils::CreateFromTemplate(background, bgContainer));
    }
}

// Deals the visible rewards out to the large places first and then to the small ones, and stops
// when both kinds are used up. Take one large place, two small ones and rewards A, B, C with B
// hidden: A goes to the large place with icon 0, C to the first small place with icon 2. A hidden
// reward uses up no place, but it still counts for the icon index.
void IapPackBaseEntry::FillRewards(const IapPackBaseDescription& description) {
    for (SceneObject* container : rewardIconContainers) {
        MenuUtils::Clear(container);
    }
    for (SceneObject* container : smallRewardIconContainers) {
        MenuUtils::Clear(container);
    }
    const std::vector<Ptr<LootReward>>& rewards = GetShopEntry()->Rewards();
    std::size_t large = 0;
    std::size_t small = 0;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        LootReward& reward = *rewards[index];
        if (!IsRewardVisible(reward)) {
            continue;
        }
        SceneObject* container = nullptr;
        const Template* cell = nullptr;
        if (large < rewardIconContainers.size()) {
            container = rewardIconContainers[large++];
            // In a large place, a reward that is a shop item gets a cell template of its own.
            // Small places use one template for every kind of reward.
            const auto* item = As<LootItemReward>(&reward);
            const bool isShopItem = item && As<ShopItemDescription>(item->itemDescription);
            cell = isShopItem ? &shopItemEntryPrefab : &defaultEntryPrefab;
        } else if (small < smallRewardIconContainers.size()) {
            container = smallRewardIconContainers[small++];
            cell = &smallEntryPrefab;
        } else {
            break;
        }
        // The icon of the reward's place in the whole list, hidden rewards counted.
        const std::string icon = index < description.iconPrefabs.size() ? description.iconPrefabs[index] : "";
        // A container missing from the template still uses up its place: the counter has already
        // moved on, and that reward gets no cell.
        if (auto* entry = container ? Instantiate<IapLootEntry>(*cell, container) : nullptr) {
            entry->SetLootReward(icon, reward);
        }
    }
}

void IapPackBaseEntry::OnFrame() {
    if (updatesTime) {
        RefreshTime(false);
    }
}

// Runs every frame for an offer that can expire, so the text is formatted and set only when the
// whole second has changed, or when forced.
void IapPackBaseEntry::RefreshTime(bool force) {
    const int left = GetTimeLeft();
    if (!force && left == prevTimeLeft) {
        return;
    }
    prevTimeLeft = left;
    if (timeLabel) {
        Localization::SetTempReplacementText(
            "time", TimeFormatUtils::FormatTime(static_cast<float>(left), 3, true, true,
                                                Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        timeLabel->SetText(Localization::Get("TimeLeft"));
    }
}

// The state is stored before Fill, which calls CanExpire and GetTimeLeft on it. In the other order
// the card would be filled from the previous pack, or with no time at all.
void IapPackEntry::SetIapPackState(IapPackState* packState) {
    state = packState;
    Fill(*state->description);
}

// Rounds down to whole seconds, so 59.9 gives 59. Without a pack, or for a pack that has no
// expiry, the result is 0; CanExpire is what tells that case from a pack that has run out.
int IapPackEntry::GetTimeLeft() const {
    const std::optional<double> left = state ? state->GetTimeToExpire(NowUtc()) : std::nullopt;
    return left ? static_cast<int>(std::floor(*left)) : 0;
}

bool IapPackEntry::CanExpire() const {
    return state && state->CanExpire();
}

void IapPackEntry::OnReceiptValidatedEvent(bool success, IAPDescription* /*product*/) {
    // Any purchase that goes through counts as the offer's, as the menus close on any of them.
    if (success && state) {
        Utils::IapPackAnalyticsUtils::SendAnalyticsEvent(*state, AnalyticsUIAction::PurchaseConfirmed);
    }
}

void IapPackEntry::SendTapButtonPurchase() {
    if (state) {
        Utils::IapPackAnalyticsUtils::SendAnalyticsEvent(*state, AnalyticsUIAction::TapButtonPurchase);
    }
}

// The window is looked up once, here, and the countdown runs to its end even if another window
// opens while the card is up. An offer with no active window still shows its time panel, at 0,
// since CanExpire is true for every timed offer.
void TimedIapEntry::Show(TimedIapDescription* timedIap) {
    timedIapDescription = timedIap;
    timeFrame = timedIap->times ? timedIap->times->GetActiveTimeFrame(NowUtc()) : std::nullopt;
    Fill(*timedIap);
}

// Hides clothing that does not fit the gender of the player's avatar. Rewards that are not
// clothing are shown, and so is all clothing while the player has no avatar to compare with.
bool TimedIapEntry::IsRewardVisible(const LootReward& reward) const {
    const auto* item = As<LootItemReward>(&reward);
    const auto* clothing = item ? As<AvatarItemDescription>(item->itemDescription) : nullptr;
    const Item::GameActorItem* avatar = MainController::GetLocalPlayer()->GetGameActorItem();
    return !clothing || !avatar || clothing->IsAvailableForGender(avatar->gender);
}

int TimedIapEntry::GetTimeLeft() const {
    return timeFrame ? static_cast<int>(std::floor(timeFrame->GetSecondsLeft(NowUtc()))) : 0;
}

void TimedIapEntry::OnReceiptValidatedEvent(bool success, IAPDescription* /*product*/) {
    if (success && timedIapDescription) {
        Utils::IapPackAnalyticsUtils::SendAnalyticsEvent(*timedIapDescription, AnalyticsUIAction::PurchaseConfirmed);
    }
}

void TimedIapEntry::SendTapButtonPurchase() {
    if (timedIapDescription) {
        Utils::IapPackAnalyticsUtils::SendAnalyticsEvent(*timedIapDescription, AnalyticsUIAction::TapButtonPurchase);
    }
}

void OfferMenuBase::OnEnabled() {
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.Subscribe(this, &OfferMenuBase::OnReceiptValidated);
    }
}

void OfferMenuBase::OnDisabled() {
    if (IapEventManager* reports = IapEventManager::Instance()) {
        // Create set the source for this menu's purchases. Setting it back keeps purchases made
        // after the menu has closed from being counted as coming from it.
        reports->transactionUISource = TransactionUISource::OTHER;
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
}

void OfferMenuBase::OnReceiptValidated(bool success, IAPDescription* /*product*/) {
    if (success) {
        GetMenuBase()->Deactivate();
    }
}

void IapPackMenu::DeclareFields(Fields& fields) {
    fields.Add("entry", entry);
}

// Returns null, with nothing started or reported, when there is no UI controller, no pack, or no
// menu from the template. Otherwise the menu is already active and filled when it is returned.
IapPackMenu* IapPackMenu::Create(IapPackState* packState, AnalyticsUIAction uiAction, TransactionUISource source) {
    UIController* ui = UIController::Instance();
    auto* menu = ui && packState ? ui->CreateMenu<IapPackMenu>(packState->description->menuPrefab) : nullptr;
    if (!menu) {
        return nullptr;
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->transactionUISource = source;
    }
    menu->GetMenuBase()->Activate();
    // Started before the card is filled, so that the card reads its time from a running pack. A
    // pack that is already running keeps its start time, and reopening the menu does not lengthen
    // the offer.
    if (!packState->IsStarted()) {
        packState->Start(NowUtc());
    }
    menu->entry->SetIapPackState(packState);
    Utils::IapPackAnalyticsUtils::SendAnalyticsEvent(*packState, uiAction);
    return menu;
}

void TimedIapMenu::DeclareFields(Fields& fields) {
    fields.Add("entry", entry);
}

TimedIapMenu* TimedIapMenu::Create(TimedIapDescription* timedIap, AnalyticsUIAction uiAction,
                                   TransactionUISource source) {
    UIController* ui = UIController::Instance();
    auto* menu = ui && timedIap ? ui->CreateMenu<TimedIapMenu>(timedIap->menuPrefab) : nullptr;
    if (!menu) {
        return nullptr;
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->transactionUISource = source;
    }
    menu->GetMenuBase()->Activate();
    menu->entry->Show(timedIap);
    Utils::IapPackAnalyticsUtils::SendAnalyticsEvent(*timedIap, uiAction);
    // Registered on every opening, including one from the HUD button. An offer the player has
    // already opened that way is then not queued for an announcement by ShowTimedIaps.
    if (TimedIapManager* timed = TimedIapManager::Instance()) {
        timed->RegisterTimedIapShown(timedIap);
    }
    return menu;
}

void RegisterOfferMenus() {
    RegisterComponent<IapPackEntry>("IapPackEntry");
    RegisterComponent<TimedIapEntry>("TimedIapEntry");
    RegisterComponent<IapPackMenu>("IapPackMenu");
    RegisterComponent<TimedIapMenu>("TimedIapMenu");
}
