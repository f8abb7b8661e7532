/*
 * Shows the gifts waiting in the player's social network inbox, and lets him accept them, send
 * more, or connect first. Refresh picks the display: the rebuilt grid when the inbox is ready,
 * otherwise the connect button, with subscriptions that let a later load build the grid. Each
 * rebuild gives every entry its gift, and gives the accept-all button a pointer to the network
 * user's own list. Accepting claims that list, empties it and calls Refresh, so the grid is drawn
 * again from the same data. The other buttons keep no link to the panel and go through the gift
 * manager, the request dialog or the UI controller.
 */
#include "game/social/gifts/InboxPanel.h"

#include <string>

#include "engine/templates/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/social/gifts/GiftDescription.h"
#include "game/social/gifts/GiftManager.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

const std::vector<FacebookPermissionType> kRequiredReadPermissions = {FacebookPermissionType::public_profile,
                                                                      FacebookPermissionType::user_friends};

// Null when there is no main controller. Refresh tests for this before it uses the manager, and
// then falls back to the connect display.
SocialPlatformManager* SocialNetworkManager() {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

// The name is the entry's place in the grid, counted from 0. With two valid gifts the send button
// is "0", the gifts are "1" and "2", and the accept-all button is "3". The result can be null, so
// callers test it.
SceneObject* AddNumbered(const Template& source, SceneObject* grid, int number) {
    SceneObject* entry = MenuUtils::CreateFromTemplate(source, grid);
    if (entry) {
        entry->SetName(std::to_string(number));
    }
    return entry;
}

}  // namespace

void InboxPanel::DeclareFields(Fields& fields) {
    fields.Add("giftEntryPrefab", giftEntryPrefab);
    fields.Add("sendGiftsButtonPrefab", sendGiftsButtonPrefab);
    fields.Add("acceptAllButtonPrefab", acceptAllButtonPrefab);
    fields.Add("connectToFacebookButton", connectToFacebookButton);
    fields.Add("loadingAnimation", loadingAnimation);
    fields.Add("sendButtons", sendButtons);
    fields.Operation("OnConnectClick", &InboxPanel::OnConnectClick);
}

void InboxPanel::OnStarted() {
    giftEntryGrid = Object()->GetInChildren<LayoutGrid>(Inactive::Include);
    // Has to be set before Refresh and AskForNewGifts, which both skip their work on the network
    // when it is null.
    socialPlatformManager = SocialNetworkManager();
    Refresh();
    AskForNewGifts();
    started = true;
}

void InboxPanel::OnEnabled() {
    // An enable that comes before OnStarted does nothing, because the grid and the network manager
    // have not been looked up yet; OnStarted then does the same two calls itself.
    if (started) {
        Refresh();
        AskForNewGifts();
    }
}

void InboxPanel::Refresh() {
    if (socialPlatformManager) {
        // Every load of the inbox is shown while the panel is open: the one asked for here, and the gift manager's.
        socialPlatformManager->inboxLoadedEvent.Unsubscribe(this, &InboxPanel::OnInboxLoaded);
        // Refresh runs at every opening and after every accept. Dropping the earlier subscription
        // first leaves just one, so a single load does not rebuild the grid several times.
        socialPlatformManager->inboxLoadedEvent.Subscribe(this, &InboxPanel::OnInboxLoaded);
    }
    if (socialPlatformManager && socialPlatformManager->IsInboxReady()) {
        RebuildEntries();
        return;
    }
    if (socialPlatformManager) {
        socialPlatformManager->authenticatedEvent.Unsubscribe(this, &InboxPanel::OnAuthenticated);
        socialPlatformManager->authenticatedEvent.Subscribe(this, &InboxPanel::OnAuthenticated);
    }
    ShowConnectState();
}

// Called after Refresh, so that the panel is already subscribed if the check reports a load
// straight away.
void InboxPanel::AskForNewGifts() {
    if (GiftManager* manager = GiftManager::Instance(); manager && socialPlatformManager) {
        manager->CheckForGiftsNow(socialPlatformManager.Get(), NowUtc());
    }
}

// Reads the network manager and its local user without a test, so it may be called only when both
// exist: Refresh calls it once the inbox is ready, OnInboxLoaded after a successful load.
void InboxPanel::RebuildEntries() {
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(connectToFacebookButton, false);
    MenuUtils::SetActive(sendButtons, true);
    if (!giftEntryGrid) {
        return;
    }
    SceneObject* grid = giftEntryGrid->Object();
    MenuUtils::Clear(grid);
    int number = 0;
    AddNumbered(sendGiftsButtonPrefab, grid, number++);
    // Points at the user's own list and not at a copy, since the accept-all button empties it
    // through this pointer. Null when the user has no list yet.
    std::vector<Ptr<Gift>>* gifts =
        socialPlatformManager->localGameUser->gifts ? &*socialPlatformManager->localGameUser->gifts : nullptr;
    const GiftManager* manager = GiftManager::Instance();
    int shown = 0;
    if (gifts && manager) {
        for (const Ptr<Gift>& gift : *gifts) {
            // A gift that is not valid gets no entry but stays in the list. Of three gifts with
            // one invalid, two are drawn and counted, while the button below still receives all
            // three.
            if (!gift || !manager->IsGiftValid(*gift)) {
                continue;
            }
            SceneObject* entry = AddNumbered(giftEntryPrefab, grid, number++);
            ++shown;
            if (auto* shown = entry ? entry->Get<GiftEntry>() : nullptr) {
                // GiftEntry::OnStarted reads the gift once, so it must be set before the entry
                // starts.
                shown->gift = gift;
            }
        }
    }
    SceneObject* acceptAll = AddNumbered(acceptAllButtonPrefab, grid, number);
    if (auto* button = acceptAll ? acceptAll->GetInChildren<AcceptAllButton>(Inactive::Include) : nullptr) {
        button->inboxPanel = this;
        button->gifts = gifts;
        button->ShowGiftCount(shown);
    }
    giftEntryGrid->Reposition();
    // The gifts accepted from the list's end leave it shorter than its window, and not scrolled past what is left.
    if (ScrollView* view = grid->Parent() ? grid->Parent()->Get<ScrollView>() : nullptr) {
        view->KeepWithinBounds(true);
    }
}

// The common fallback for a missing inbox, a failed log-in, a failed authentication and a failed
// load. It renews the log-in subscription each time, so the player can try again.
void InboxPanel::ShowConnectState() {
    FacebookAccess::loginEvent().Unsubscribe(this, &InboxPanel::OnFacebookLogin);
    FacebookAccess::loginEvent().Subscribe(this, &InboxPanel::OnFacebookLogin);
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(connectToFacebookButton, true);
    // Off the network there is nobody to send to or ask, and the log-in says what to do.
    MenuUtils::SetActive(sendButtons, false);
}

void InboxPanel::ShowLoading() {
    MenuUtils::SetActive(loadingAnimation, true);
    MenuUtils::SetActive(connectToFacebookButton, false);
    MenuUtils::SetActive(sendButtons, false);
}

void InboxPanel::ResetPosition() {
    if (giftEntryGrid) {
        giftEntryGrid->Reposition();
    }
}

void InboxPanel::OnConnectClick() {
    // Comes before the request, so that a log-in that fails at once can put the connect button
    // back without the loading state covering it again.
    ShowLoading();
    FacebookAccess::EnsureReadPermissions(kRequiredReadPermissions);
}

// A successful log-in changes nothing on screen: the loading animation stays until the inbox load,
// or a failure, replaces it.
void InboxPanel::OnFacebookLogin(bool loggedIn) {
    if (!loggedIn) {
        ShowConnectState();
        return;
    }
    FacebookAccess::loginEvent().Unsubscribe(this, &InboxPanel::OnFacebookLogin);
}

// Success only ends the wait for authentication; the entries are built when the inbox load
// reports. After a failure the subscription is kept for the next attempt.
void InboxPanel::OnAuthenticated(bool success) {
    if (!success) {
        ShowConnectState();
        return;
    }
    if (socialPlatformManager) {
        socialPlatformManager->authenticatedEvent.Unsubscribe(this, &InboxPanel::OnAuthenticated);
    }
}

// A failed load leaves the present entries standing if an earlier load still counts as ready. The
// connect button returns only when there is no inbox to show.
void InboxPanel::OnInboxLoaded(bool success) {
    if (success) {
        RebuildEntries();
    } else if (!socialPlatformManager || !socialPlatformManager->IsInboxReady()) {
        ShowConnectState();
    }
}

// Drops both the subscriptions and the entries; the Refresh in OnEnabled brings them back at the
// next opening.
void InboxPanel::OnDisabled() {
    UnsubscribeAll();
    if (giftEntryGrid) {
        MenuUtils::Clear(giftEntryGrid->Object());
    }
}

void InboxPanel::UnsubscribeAll() {
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    if (socialPlatformManager) {
        socialPlatformManager->authenticatedEvent.UnsubscribeAll(this);
        socialPlatformManager->inboxLoadedEvent.UnsubscribeAll(this);
    }
}

void GiftEntry::DeclareFields(Fields& fields) {
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("nameLabel", nameLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("descriptionLabel", descriptionLabel);
}

// Follows the gift's item id to its description, then to its lootable and its loot. A null at any
// step yields an empty reward list, and the entry then shows the sender with no description.
void GiftEntry::OnStarted() {
    if (!gift) {
        return;
    }
    GameUser* sender = gift->sender;
    if (playerPortrait && sender) {
        playerPortrait->SetGameUser(sender);
    }
    MenuUtils::SetText(nameLabel, sender && sender->name ? *sender->name : "");
    const GiftManager* manager = GiftManager::Instance();
    const GiftDescription* description = manager ? manager->FindGiftDescription(gift->itemId) : nullptr;
    const LootDescription* loot =
        description && description->lootable ? description->lootable->GetLootDescription() : nullptr;
    const std::vector<Ptr<LootReward>> rewards = loot ? loot->CreateLootRewards() : std::vector<Ptr<LootReward>>();
    if (rewards.empty() || !rewards.front()) {
        MenuUtils::SetText(descriptionLabel, "");
        return;
    }
    // A plain pointer into `rewards`, good only while that vector lives, which is to the end of
    // this method.
    LootReward* first = rewards.front();
    MenuUtils::Clear(iconContainer);
    if (iconContainer) {
        first->CreateIcon(iconContainer);
        MenuUtils::SetUILayer(iconContainer);
    }
    MenuUtils::SetText(descriptionLabel, first->GetName().value_or(""));
}

void AcceptAllButton::DeclareFields(Fields& fields) {
    fields.Add("inboxPanel", inboxPanel);
    fields.Add("nothingWaiting", nothingWaiting);
    fields.Operation("OnClick", &AcceptAllButton::OnClick);
}

// The order matters: the claim needs the list full, and Refresh needs it empty to draw no more
// entries for it. Without a gift manager the list is left untouched and the panel is still
// refreshed.
void AcceptAllButton::OnClick() {
    GiftManager* manager = GiftManager::Instance();
    if (gifts && manager) {
        manager->ClaimGifts(SocialNetworkManager(), *gifts, /*isSendEnabled=*/true);
        gifts->clear();
    }
    if (inboxPanel) {
        inboxPanel->Refresh();
    }
}

// The count is of the entries drawn, not of the list's length: a list that holds only invalid
// gifts gives 0 and hides the button.
void AcceptAllButton::ShowGiftCount(int count) {
    const bool isEmpty = count == 0;
    // With nothing to accept the button goes, and the line that says where gifts come takes its row.
    Object()->SetActive(!isEmpty);
    MenuUtils::SetActive(nothingWaiting, isEmpty);
    DrawOrder::Invalidate();
}

void SendMoreGiftsButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &SendMoreGiftsButton::OnClick);
}

// Names no recipients, and sends the picked gift's id along as text. Without a manager or a gift
// to pick, no dialog opens.
void SendMoreGiftsButton::OnClick() {
    const GiftManager* manager = GiftManager::Instance();
    const GiftDescription* gift = manager ? Utils::RandomUtils::PickRandom(manager->GiftDescriptions()).Get() : nullptr;
    if (!gift) {
        return;
    }
    FacebookAccess::ShowRequestDialog(Utils::LocalizationUtils::Get("Pellbrook"), std::nullopt,
                                      Utils::LocalizationUtils::Get("Have a gift!"), {}, std::to_string(gift->id),
                                      nullptr);
}

void SendGiftButton::DeclareFields(Fields& fields) {
    fields.Add("giftId", giftId);
    fields.Operation("OnClick", &SendGiftButton::OnClick);
}

// Asks for at most SUGGESTED_RECIPIENTS friends. An empty result is not stopped here but goes to
// SendGift as an empty list.
void SendGiftButton::OnClick() {
    GiftManager* manager = GiftManager::Instance();
    if (!manager) {
        return;
    }
    std::vector<std::string> userIds;
    for (const Ptr<GameUser>& user : manager->GetSuggestedRecipients(giftId, SUGGESTED_RECIPIENTS, 0)) {
        userIds.push_back(user->uid);
    }
    manager->SendGift(giftId, userIds, nullptr);
}

void OpenGiftInboxButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &OpenGiftInboxButton::OnClick);
}

// Closes the menu that holds this button, if there is one, before the inbox is created.
void OpenGiftInboxButton::OnClick() {
    MenuBase* menu = GetMenuBase();
    if (menu) {
        menu->Deactivate();
    }
    if (UIController* controller = UIController::Instance()) {
        controller->CreateMenu(Template(MENU_TEMPLATE));
    }
}
