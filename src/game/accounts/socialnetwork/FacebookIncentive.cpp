/*
 * Offers the player a one-time gift for logging in to Facebook and linking the account. The
 * manager tests eligibility at its start and after each log-in or link event, then queues a game
 * action, which tests again and opens the menu. A click on claim rolls the loot, adds a marker
 * item to the player and plays the rewards flying out. That marker item is the shared record of
 * the claim: the manager, the entry's balloon and the requirement all look for it.
 */
#include "game/accounts/socialnetwork/FacebookIncentive.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/SocialNodes.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/UIController.h"

namespace {

FacebookIncentiveItemDescription* Incentive() {
    return DescriptionDatabase::FindDescription<FacebookIncentiveItemDescription>();
}

// The gift counts as claimed once the player owns the marker item, whatever the loot turned out to
// be.
bool HasClaimed(const LocalPlayer& player) {
    return player.FindItemWithType<Item::FacebookIncentiveItem>() != nullptr;
}

/// The first reward of one roll, which an empty roll does not have.
Ptr<LootReward> RollShownReward() {
    // This roll is for display: nothing is given to the player, and TryClaimReward makes a roll of
    // its own.
    const FacebookIncentiveItemDescription* incentive = Incentive();
    const Ptr<Loots> rolled = incentive && incentive->lootable ? incentive->lootable->CreateLoots() : nullptr;
    if (!rolled || rolled->rewards.empty()) {
        return nullptr;
    }
    return rolled->rewards.front();
}

// Both targets are optional. A null reward leaves the container without an icon and the label
// blank, so nothing stays from an earlier showing.
void ShowReward(LootReward* reward, SceneObject* iconContainer, Label* amountLabel) {
    if (iconContainer) {
        // The old icons go first; otherwise each new showing would add one beside them.
        for (SceneObject* child : iconContainer->Children()) {
            Destroy(child);
        }
        if (reward) {
            reward->CreateIcon(iconContainer);
        }
    }
    if (amountLabel) {
        amountLabel->SetPlainText(reward ? std::to_string(reward->GetCount()) : "");
    }
}

}  // namespace

void FacebookIncentiveItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    Lootable::DeclareField(fields, lootable);
}

Ptr<Item::BaseItem> FacebookIncentiveItemDescription::CreateItem() {
    return Make<Item::FacebookIncentiveItem>(this);
}

namespace Item {

Ptr<ItemNode> FacebookIncentiveItem::WriteSaveDataImpl() {
    // No field is set, because the item's presence is all that has to be saved.
    return Make<FacebookIncentiveItemNode>();
}

}  // namespace Item

// ---- The manager

void FacebookIncentiveManager::OnStarted() {
    // Covers a player who was logged in and linked before the manager started, for whom neither
    // event below need come again.
    if (IsEligibleForReward()) {
        ShowRewardDialog();
    }
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Subscribe(this, &FacebookIncentiveManager::Check);
    }
    if (MainController* controller = MainController::Instance()) {
        if (FacebookSocialPlatformManager* facebook = controller->GetFacebookSocialPlatformManager()) {
            facebook->authenticatedEvent.Subscribe(this, &FacebookIncentiveManager::OnAuthenticatedWithFacebook);
        }
    }
}

// Undoes the subscriptions made in OnStarted, so that the events do not call a destroyed manager.
// Each source is looked up and tested again, as it may have gone first.
void FacebookIncentiveManager::OnDestroyed() {
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Unsubscribe(this, &FacebookIncentiveManager::Check);
    }
    if (MainController* controller = MainController::Instance()) {
        if (FacebookSocialPlatformManager* facebook = controller->GetFacebookSocialPlatformManager()) {
            facebook->authenticatedEvent.Unsubscribe(this, &FacebookIncentiveManager::OnAuthenticatedWithFacebook);
        }
    }
    RemoveInstance();
}

// The viewed player must be the local one, so no offer comes up while somebody else's game is on
// view. A log-in that is not linked to the account is not enough.
bool FacebookIncentiveManager::IsEligibleForReward() const {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const AccountManager* accounts = AccountManager::instance();
    return viewed && player && viewed == player && accounts && accounts->IsFacebookLoggedInAndLinked() &&
           !HasClaimed(*player);
}

void FacebookIncentiveManager::Check() {
    if (IsEligibleForReward()) {
        ShowRewardDialog();
    }
}

void FacebookIncentiveManager::OnAuthenticatedWithFacebook(bool success) {
    if (success && IsEligibleForReward()) {
        ShowRewardDialog();
    }
}

void FacebookIncentiveManager::ShowRewardDialog() {
    GameActionQueue* queue = GameActionQueue::Instance();
    // One log-in can raise both the linked and the authenticated event; this test keeps the second
    // from queueing another dialog.
    if (!queue || queue->HasActionTypeInQueue<FacebookIncentiveGameActionDescription>()) {
        return;
    }
    queue->QueueAction(Make<FacebookIncentiveGameActionDescription>());
}

// Pays out the gift at most once. False means nothing was given and rewards is empty; true can
// also come with an empty list, when there is no loot to roll. The rewards returned are still
// pending, and the caller has to apply each one, as OnClaimClick does.
bool FacebookIncentiveManager::TryClaimReward(LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* player = MainController::GetLocalPlayer();
    FacebookIncentiveItemDescription* incentive = Incentive();
    // Tested again here, because the player may have logged out or claimed since the menu was
    // opened.
    if (!IsEligibleForReward() || !player || !incentive) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::facebookLoginGiftCollect, player,
                              DeltaDnaVirtualCurrencyType::EARNED);
    if (const Ptr<Loots> rolled = incentive->lootable ? incentive->lootable->CreateLoots() : nullptr) {
        rewards = rolled->AddPendingRewardsToPlayer(*player, &event, nullptr);
    }
    // Sent after the roll, which is handed the event along with the player.
    event.Send();
    // From here on HasClaimed is true, so a second click on claim is turned away by the
    // eligibility test.
    player->FindOrAddItem(incentive);
    ValidationManager::Instance()->ClaimFacebookIncentive();
    return true;
}

// ---- The game action

void FacebookIncentiveGameAction::StartGameAction() {
    const FacebookIncentiveManager* manager = FacebookIncentiveManager::instance();
    // The action may have waited in the queue for a while, so the conditions that held when it was
    // queued are tested again.
    if (manager && manager->IsEligibleForReward()) {
        FacebookIncentiveMenu::Create();
    }
    // Reported whether or not a menu was opened, and without waiting for the menu to close.
    OnGameActionCompleted();
}

// ---- The menu and the entry

FacebookIncentiveMenu* FacebookIncentiveMenu::Create() {
    UIController* controller = UIController::Instance();
    auto* menu = controller ? controller->CreateMenu<FacebookIncentiveMenu>(MENU_TEMPLATE) : nullptr;
    if (menu) {
        menu->Show();
    }
    return menu;
}

void FacebookIncentiveMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("rewardAmountLabel", rewardAmountLabel);
    fields.Operation("OnClaimClick", &FacebookIncentiveMenu::OnClaimClick);
}

void FacebookIncentiveMenu::Show() {
    if (MenuBase* menu = GetMenuBase()) {
        GetUIController()->ActivateMenu(menu);
    }
    const Ptr<LootReward> shown = RollShownReward();
    ShowReward(shown.Get(), rewardIconContainer ? rewardIconContainer.Get() : nullptr,
               rewardAmountLabel ? rewardAmountLabel.Get() : nullptr);
}

// Create makes a new menu each time, so one that is switched off is destroyed rather than kept for
// reuse.
void FacebookIncentiveMenu::OnDisabled() {
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void FacebookIncentiveMenu::OnClaimClick() {
    LootRewards rewards;
    FacebookIncentiveManager* manager = FacebookIncentiveManager::instance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (manager && player && manager->TryClaimReward(rewards)) {
        for (LootReward* reward : rewards) {
            // TryClaimReward left the rewards pending; this applies them, and the icon then flies
            // from the place where the reward was shown.
            player->ApplyLootReward(reward);
            FlyIcon::CreateFromReward(reward, rewardIconContainer ? rewardIconContainer.Get() : Object());
        }
    }
    // The menu closes even when the claim was refused, so the player is not left with a button
    // that does nothing.
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

void FacebookIncentiveEntry::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("balloonContainer", balloonContainer);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("rewardAmountLabel", rewardAmountLabel);
}

void FacebookIncentiveEntry::OnEnabled() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // Having no local player counts as not claimed, so the balloon is shown. The state is read
    // when the entry is enabled, so a claim made while it is on view shows the next time.
    const bool claimed = player && HasClaimed(*player);
    if (balloonContainer) {
        balloonContainer->SetActive(!claimed);
    }
    if (claimed) {
        return;
    }
    const Ptr<LootReward> shown = RollShownReward();
    ShowReward(shown.Get(), rewardIconContainer ? rewardIconContainer.Get() : nullptr,
               rewardAmountLabel ? rewardAmountLabel.Get() : nullptr);
}

namespace Requirements {

bool NotClaimedFacebookIncentiveRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // Here a missing player fails the requirement, unlike in the entry above, where the balloon
    // stays on.
    return player && !HasClaimed(*player);
}

}  // namespace Requirements
