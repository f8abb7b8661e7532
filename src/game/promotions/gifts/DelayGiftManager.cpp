/*
 * Looks for a delayed gift among the local player's items, queues its menu when there is something
 * to do, and then waits for the next event. With a gift found it listens for the claim, which
 * starts the search again; without one it listens for added items. Destruction undoes both
 * subscriptions.
 */
#include "game/promotions/gifts/DelayGiftManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/gifts/DelayGiftActions.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptManager.h"

void DelayGiftManager::OnStarted() {
    // Nothing is shown or listened to while the world on view belongs to another player.
    if (MainController::GetCurrentlyViewedPlayer() != MainController::GetLocalPlayer()) {
        return;
    }
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->TryStartPersistedScriptGroup(SCRIPT_GROUP_ID);
    }
    TryShowNextDelayGift();
}

void DelayGiftManager::OnDestroyed() {
    RemoveInstance();
    StopListeningToGift();
    // The controller may already be gone at shutdown, so it is checked before the player is asked
    // for.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->ItemAddedEvent.UnsubscribeAll(this);
        }
    }
}

void DelayGiftManager::TryShowNextDelayGift() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    // Dropped before the search, so that repeated calls cannot stack subscriptions; it comes back
    // below when no gift is found.
    player->ItemAddedEvent.UnsubscribeAll(this);
    DelayGiftItem* gift = player->FindItemWithType<DelayGiftItem>();
    if (!gift) {
        player->ItemAddedEvent.Subscribe(this, &DelayGiftManager::OnItemAdded);
        return;
    }
    // A started gift with, say, an hour left is not queued, but its claim is still listened for.
    if (!gift->HasStarted() || gift->CanClaim(NowUtc())) {
        QueueShow(gift);
    }
    StopListeningToGift();
    listenedGift = gift;
    gift->ClaimedEvent.Subscribe(this, &DelayGiftManager::OnClaimed);
}

void DelayGiftManager::StopListeningToGift() {
    if (listenedGift) {
        listenedGift->ClaimedEvent.UnsubscribeAll(this);
        listenedGift = nullptr;
    }
}

void DelayGiftManager::QueueShow(DelayGiftItem* gift) {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<ShowDelayGiftGameActionDescription>(gift));
    }
}

void DelayGiftManager::OnItemAdded(Item::BaseItem* item, int /*count*/) {
    if (auto* gift = As<DelayGiftItem>(item)) {
        QueueShow(gift);
    }
}

void DelayGiftManager::OnClaimed(DelayGiftItem* /*gift*/) {
    StopListeningToGift();
    TryShowNextDelayGift();
}
