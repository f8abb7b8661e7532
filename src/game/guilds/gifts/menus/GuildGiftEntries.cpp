/*
 * Runs the rows of the gift menus: one to give to a club mate's request, one for the player's own
 * request, and one that shows a giver with his count. The giving row keeps a chosen amount, asks
 * for cash when ingredients are lacking, passes the gift to GuildGiftManager and redraws when
 * DonationFinishedEvent answers. The claim row holds almost no state and asks the manager again at
 * each refresh. Subscriptions to the manager and to the purchase confirmation are dropped in
 * OnDisabled at the latest, so a hidden row gets no calls.
 */
#include "game/guilds/gifts/menus/GuildGiftEntries.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/menus/GuildGiftMenus.h"
#include "game/guilds/gifts/menus/GuildGiftPanels.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr float kBounceSeconds = 0.4f;
constexpr float kBounceSquash = 1.12f;

GuildGiftManager* Gifts() {
    return GuildGiftManager::Instance();
}

bool IsInGuild() {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds && guilds->IsPlayerInGuild();
}

bool IsGuildEventActive() {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events && events->IsGuildEventActive();
}

std::string Progress(int done, int of) {
    return fmt::format("{}/{}", done, of);
}

}  // namespace

// A club mate's request.

void GuildGiftPlayerDonateIngredientEntry::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    // The strings are separate from the member names, so renaming a member in C++ leaves the
    // declared name as it was.
    fields.Add("limitReachedContent", limitReachedContent);
    fields.Add("limitNotReachedContent", limitNotReachedContent);
    fields.Add("nameLabel", nameLabel);
    fields.Add("portrait", portrait);
    fields.Add("iconContainer", iconContainer);
    fields.Add("overallProgressLabel", overallProgressLabel);
    fields.Add("personalProgressLabel", personalProgressLabel);
    fields.Add("availableItemsLabel", availableItemsLabel);
    fields.Add("increaseOn", increaseOn);
    fields.Add("increaseOff", increaseOff);
    fields.Add("decreaseOn", decreaseOn);
    fields.Add("decreaseOff", decreaseOff);
    fields.Add("donateLitBackground", donateLitBackground);
    fields.Add("donateUnlitBackground", donateUnlitBackground);
    fields.Add("donateCollider", donateCollider);
    fields.Operation("OnAmountIncreaseClick", &GuildGiftPlayerDonateIngredientEntry::OnAmountIncreaseClick);
    fields.Operation("OnAmountDecreaseClick", &GuildGiftPlayerDonateIngredientEntry::OnAmountDecreaseClick);
    fields.Operation("OnDonateClick", &GuildGiftPlayerDonateIngredientEntry::OnDonateClick);
}

// The node must not be null, since its full name is read without a check. The ingredient may be
// null: the icon stays empty and the quantity is 0, and the next OnFrame then sees the request as
// full and removes the row.
void GuildGiftPlayerDonateIngredientEntry::SetFriendNodeEntry(FriendNode* node, Ptr<Item::Appointment> window,
                                                              IngredientItemDescription* ingredient) {
    friendNode = node;
    duration = std::move(window);
    ingredientItemDescription = ingredient;
    MenuUtils::Clear(iconContainer);
    if (ingredient) {
        ingredient->CreateIcon(iconContainer);
        MenuUtils::SetUILayer(iconContainer);
    }
    if (nameLabel) {
        nameLabel->SetPlainText(FriendNodeExtensions::GetFullName(*node));
    }
    if (portrait) {
        portrait->SetFriendNode(node);
    }
    // Searched upwards through the parents, so the row must already hang under its panel when this
    // runs. Without a panel, OnFrame has nothing to remove the row from.
    guildGiftPanel = Object()->GetInParents<GuildGiftActivePanel>();
    const GuildGiftableDescription* giftable = GuildGiftUtils::GetGiftable(ingredient);
    requestQuantity = giftable ? giftable->requestQuantity : 0;
    RefreshEntry(0);
}

int GuildGiftPlayerDonateIngredientEntry::Received() const {
    return friendNode ? friendNode->guildGiftsReceived : 0;
}

// Runs when the row is filled and again after each answer to a gift. It redraws the totals, works
// out afresh how much the player may still give, and sets his choice back to 0.
void GuildGiftPlayerDonateIngredientEntry::RefreshEntry(int donated) {
    // A gift that gave fewer units than were chosen means the request filled up meanwhile.
    const int shown = amount > donated ? requestQuantity : Received();
    MenuUtils::SetText(overallProgressLabel, Progress(shown, requestQuantity));
    LocalPlayer* player = MainController::GetLocalPlayer();
    const int owned = player && ingredientItemDescription ? player->GetItemCount(ingredientItemDescription->id) : 0;
    Texts::SetTempReplacementText("amount", owned);
    MenuUtils::SetText(availableItemsLabel, Texts::Get("GuildGiftDonateAvailableItems"));
    const GuildGiftableDescription* giftable = GuildGiftUtils::GetGiftable(ingredientItemDescription);
    const int share = giftable ? giftable->maxDonationPerPlayer : 0;
    const int fromMe = friendNode ? friendNode->guildGiftsReceivedFromMe : 0;
    // The tighter of two limits wins. With a share of 5 of which 2 are given, and a request for 20
    // that has 18, the limits are 3 and 2, so 2 may be given. The result can be zero or negative,
    // which shows the limit-reached content.
    maxDonationAmount = std::min(share - fromMe, requestQuantity - Received());
    // Must stay below the line that compares amount with donated, which needs the units chosen for
    // the gift just answered.
    amount = 0;
    MenuUtils::SetActive(limitReachedContent, maxDonationAmount < 1);
    MenuUtils::SetActive(limitNotReachedContent, maxDonationAmount > 0);
    if (maxDonationAmount > 0) {
        RefreshButtons();
        RefreshAmountLabel();
    }
}

// Each button has an on and an off object, and exactly one of the pair is meant to show. The
// donate collider follows the lit button, so a choice of 0 can't be tapped.
void GuildGiftPlayerDonateIngredientEntry::RefreshButtons() {
    const bool canIncrease = amount < maxDonationAmount;
    const bool canDecrease = amount > 0;
    MenuUtils::SetActive(increaseOn, canIncrease);
    MenuUtils::SetActive(increaseOff, !canIncrease);
    MenuUtils::SetActive(decreaseOn, canDecrease);
    MenuUtils::SetActive(decreaseOff, !canDecrease);
    MenuUtils::SetActive(donateLitBackground, amount > 0);
    MenuUtils::SetActive(donateUnlitBackground, amount <= 0);
    if (donateCollider) {
        donateCollider->SetEnabled(amount > 0);
    }
}

void GuildGiftPlayerDonateIngredientEntry::RefreshAmountLabel() {
    Texts::SetTempReplacementText("progress", Progress(amount, maxDonationAmount));
    MenuUtils::SetText(personalProgressLabel, Texts::Get("GuildGiftDonate"));
}

void GuildGiftPlayerDonateIngredientEntry::StepAmount(int step) {
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds cross. With a maximum of 2, a step up from 2 stays at 2, and a step down
    // from 0 stays at 0.
    amount = std::clamp(amount + step, 0, std::max(0, maxDonationAmount));
    RefreshAmountLabel();
    RefreshButtons();
}

void GuildGiftPlayerDonateIngredientEntry::OnAmountIncreaseClick() {
    StepAmount(1);
}

void GuildGiftPlayerDonateIngredientEntry::OnAmountDecreaseClick() {
    StepAmount(-1);
}

// Checks each frame whether the row still has a purpose, as the request can fill up or run out
// while the menu is open.
void GuildGiftPlayerDonateIngredientEntry::OnFrame() {
    if (!friendNode) {
        return;
    }
    const bool full = requestQuantity - Received() <= 0;
    // A request without an appointment doesn't end by time, and one that hasn't started isn't
    // taken as ended. Such rows go only when they are full.
    const bool ended = duration && duration->HasStarted() && duration->IsCompleted(NowUtc());
    if ((full || ended) && guildGiftPanel) {
        guildGiftPanel->RemoveEntry(this);
    }
}

// Gives at once when the player has all the units, and otherwise asks him first to buy the missing
// ones with cash. Both ways end in Donate, which differs only by its flag.
void GuildGiftPlayerDonateIngredientEntry::OnDonateClick() {
    if (amount < 1 || !ingredientItemDescription) {
        return;
    }
    // The event can end while the row is still on screen, so this is checked at the click and not
    // only when the list is built.
    if (GuildGiftUtils::IsGuildEventIngredient(ingredientItemDescription) && !IsGuildEventActive()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    const CostGroupDescription units(
        CostGroupDescription::Costs{Make<ItemCostDescription>(ingredientItemDescription, amount)});
    const int price = IngredientUtils::GetMissingIngredientCashCostFromCost(units, *player);
    // A price under 1 means there is nothing to buy, so no confirmation is needed.
    if (price < 1) {
        Donate(false);
        return;
    }
    // The confirmation can outlive the row, for instance when OnFrame removes it because the
    // request filled up. The callback therefore holds a reference it can test, not a bare this.
    const Ref<GuildGiftPlayerDonateIngredientEntry> self = this;
    const auto cash = Make<CashCostDescription>(price);
    Menus::purchaseConfirmMenu->Show(Texts::Get("BuyMissingIngredients"), cash.Get(), GetMenuBase(), [self] {
        if (self) {
            self->Donate(true);
        }
    });
    if (MenuBase* confirmation = Menus::purchaseConfirmMenu->GetMenuBase()) {
        // The confirmation menu is shared, so this flag records that it was opened from here.
        // OnDisabled closes it only while the flag is set.
        deactivatePurchaseMenuOnDisable = true;
        confirmation->disableEvent.Subscribe(this, &GuildGiftPlayerDonateIngredientEntry::OnPurchaseMenuDisabled);
    }
}

// Runs when the confirmation closes, whatever the player chose, and is also called directly by
// OnDisabled. It gives up this row's hold on the shared menu, so its later uses don't reach this
// row.
void GuildGiftPlayerDonateIngredientEntry::OnPurchaseMenuDisabled() {
    deactivatePurchaseMenuOnDisable = false;
    if (MenuBase* confirmation = Menus::purchaseConfirmMenu->GetMenuBase()) {
        confirmation->disableEvent.UnsubscribeAll(this);
    }
}

void GuildGiftPlayerDonateIngredientEntry::Donate(bool withCash) {
    GuildGiftManager* gifts = Gifts();
    if (!gifts || !friendNode) {
        return;
    }
    // Subscribed before the gift is sent, so that an answer given from within TryDonateItem isn't
    // missed.
    gifts->DonationFinishedEvent.Subscribe(this, &GuildGiftPlayerDonateIngredientEntry::OnDonationFinished);
    gifts->TryDonateItem(friendNode, amount, withCash);
}

// The event belongs to the manager and isn't tied to a row, so the row listens for one answer
// only. Staying subscribed would make it react to gifts made from other rows.
void GuildGiftPlayerDonateIngredientEntry::OnDonationFinished(const LootRewards* rewards, int donated) {
    if (GuildGiftManager* gifts = Gifts()) {
        gifts->DonationFinishedEvent.UnsubscribeAll(this);
    }
    if (rewards && !rewards->empty()) {
        Rewardlet::CreateFromRewards(*rewards, Object());
        // The row jumps to 1.12 times its scale and springs back to where it was in 0.4 seconds.
        const Vec3 scale = Object()->LocalScale();
        Tweens::Scale(Object(), scale * kBounceSquash, scale, kBounceSeconds).With(Ease::OutElastic);
    }
    RefreshEntry(donated);
}

void GuildGiftPlayerDonateIngredientEntry::OnDisabled() {
    if (GuildGiftManager* gifts = Gifts()) {
        gifts->DonationFinishedEvent.UnsubscribeAll(this);
    }
    if (deactivatePurchaseMenuOnDisable) {
        // Unsubscribes before the menu is deactivated, so that closing it here doesn't call back
        // into this row.
        OnPurchaseMenuDisabled();
        if (MenuBase* confirmation = Menus::purchaseConfirmMenu->GetMenuBase()) {
            confirmation->Deactivate();
        }
    }
}

// The player's own request.

void GuildGiftPlayerClaimIngredientEntry::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("claimContent", claimContent);
    fields.Add("requestInactiveContent", requestInactiveContent);
    fields.Add("activeBackground", activeBackground);
    fields.Add("inactiveBackground", inactiveBackground);
    fields.Add("iconContainer", iconContainer);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("claimProgressLabel", claimProgressLabel);
    fields.Add("grid", grid);
    fields.Add("touchCollider", touchCollider);
    fields.Operation("OnClick", &GuildGiftPlayerClaimIngredientEntry::OnClick);
}

// Reads the request anew each time the row is shown. It listens for claim messages only when there
// is an ingredient, while the unsubscribe in OnDisabled runs either way.
void GuildGiftPlayerClaimIngredientEntry::OnEnabled() {
    MenuUtils::Clear(iconContainer);
    GuildGiftManager* gifts = Gifts();
    ingredientItemDescription = gifts ? gifts->guildGiftIngredientItemDescription() : nullptr;
    if (ingredientItemDescription) {
        gifts->ClaimMessagesUpdatedEvent.Subscribe(this, &GuildGiftPlayerClaimIngredientEntry::RefreshEntry);
        ingredientItemDescription->CreateIcon(iconContainer);
        MenuUtils::SetUILayer(iconContainer);
    }
    showTimeLabel = IsInGuild() && gifts && gifts->RequestIsActive() && !gifts->RequestIsComplete();
    // OnFrame writes the label only when the number of seconds changes. No time left that it shows
    // equals -1, so the first frame after enabling fills in the text.
    prevTimeLeft = -1;
    if (timeLeftLabel) {
        timeLeftLabel->Object()->SetActive(showTimeLabel);
    }
    RefreshEntry();
}

void GuildGiftPlayerClaimIngredientEntry::OnDisabled() {
    if (GuildGiftManager* gifts = Gifts()) {
        gifts->ClaimMessagesUpdatedEvent.UnsubscribeAll(this);
    }
}

// Also called by the claim menu after a successful claim, so the row shows the new amounts while
// the rewards are still flying.
void GuildGiftPlayerClaimIngredientEntry::RefreshEntry() {
    GuildGiftManager* gifts = Gifts();
    if (!gifts) {
        return;
    }
    // Drawing the row counts as seeing the claim messages, including those that arrive while it is
    // on screen.
    gifts->SetSeenClaimMessageCount();
    const int claimable = gifts->AmountToBeClaimed();
    const int left = gifts->AmountLeft();
    const bool open = gifts->RequestIsActive() && IsInGuild();
    // Gifts that wait can still be claimed after the window ends or the player leaves the club.
    // With nothing waiting, the row shows only while the request is open, and once all is claimed
    // it goes inactive.
    const bool showClaim = left > 0 && (claimable > 0 || open);
    MenuUtils::SetActive(claimContent, showClaim);
    MenuUtils::SetActive(requestInactiveContent, !showClaim);
    if (showClaim) {
        MenuUtils::SetActive(inactiveBackground, claimable < 1);
        MenuUtils::SetActive(activeBackground, claimable >= 1);
        // Progress is counted against what is still to be claimed, not the whole request. With 10
        // asked for, 4 claimed and 3 waiting, it reads 3/6.
        MenuUtils::SetText(claimProgressLabel, Progress(claimable, left));
    }
    if (touchCollider) {
        touchCollider->SetEnabled(showClaim && claimable >= 1);
    }
    if (grid) {
        grid->Reposition();
    }
}

void GuildGiftPlayerClaimIngredientEntry::OnFrame() {
    GuildGiftManager* gifts = Gifts();
    if (!showTimeLabel || !gifts) {
        return;
    }
    // Rounded up, so 59.2 seconds shows as 60 and the last part of a second still counts as 1. The
    // value drops below 1 only when no time is left.
    const int left = static_cast<int>(std::ceil(gifts->GetActiveDurationTimeLeft()));
    if (left < 1) {
        // Clearing the flag makes this branch run once. Later frames return at the top until
        // OnEnabled sets it again.
        showTimeLabel = false;
        if (timeLeftLabel) {
            timeLeftLabel->Object()->SetActive(false);
        }
        RefreshEntry();
        return;
    }
    if (left == prevTimeLeft) {
        return;
    }
    prevTimeLeft = left;
    Texts::SetTempReplacementText("time", Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(
                                              static_cast<float>(left), Utils::TimeUnitStringFormat::Normal));
    MenuUtils::SetText(timeLeftLabel, Texts::Get("GuildGiftRequestTimeLeft"));
}

// Opens the claim menu and claims nothing itself. The amounts are asked for again here, because
// they may have changed since the row was drawn.
void GuildGiftPlayerClaimIngredientEntry::OnClick() {
    GuildGiftManager* gifts = Gifts();
    LocalPlayer* player = MainController::GetLocalPlayer();
    const IngredientItemDescription* ingredient = gifts ? gifts->guildGiftIngredientItemDescription() : nullptr;
    const int claimable = gifts ? gifts->AmountToBeClaimed() : 0;
    if (claimable < 1 || !player || !ingredient) {
        return;
    }
    // There must be room for the whole waiting amount: with 5 waiting and room for 3, the storage
    // alert comes up and no part is claimed.
    if (Item::IngredientStorage::HasCapacityLeftInStorage(*player, ingredient->storageId, claimable)) {
        CreateGuildGiftClaimIngredientMenu::Create(this);
        return;
    }
    Menus::storageAlert->Show(Item::IngredientStorage::FindStorage(*player, ingredient->storageId), GetMenuBase());
}

// A club mate who gave.

void GuildGiftDonatorDetail::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("portrait", portrait);
    fields.Add("amountLabel", amountLabel);
}

// A count of 0 is shown as it is, which happens for a giver whose units came after the request was
// full.
void GuildGiftDonatorDetail::SetDonator(const std::string& userId, int count) {
    if (portrait) {
        portrait->SetUserId(userId);
    }
    MenuUtils::SetText(amountLabel, std::to_string(count));
}
