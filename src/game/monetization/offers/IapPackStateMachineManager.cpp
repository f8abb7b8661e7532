/*
 * Keeps one offer pack current for the local player and watches it from creation to expiry.
 * HandleStateMachineState is the hub: it runs at start, on experience and level updates and after
 * a successful receipt validation, lets the states item take a transition, then picks the pack to
 * watch. A waiting pack is watched through its startedEvent, a started one through the expiryWait
 * task. OnDestroyed ends both watches and removes the subscriptions that OnStarted made.
 */
#include "game/monetization/offers/IapPackStateMachineManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferGameActions.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/quests/actions/GameActionQueue.h"

IapPackStatesItem* IapPackStateMachineManager::GetIapPackStatesItem() {
    // Only a successful lookup is kept: without a local player the field stays null, and the next
    // call tries again.
    if (!item) {
        LocalPlayer* player = MainController::GetLocalPlayer();
        item = player ? As<IapPackStatesItem>(player->FindOrAddItem(ZarvoConstants::IAP_PACK_STATES_ID)) : nullptr;
    }
    return item;
}

IapPackState* IapPackStateMachineManager::GetActiveIapPackState() {
    IapPackStatesItem* packs = GetIapPackStatesItem();
    return packs ? packs->GetActiveIapPackState(NowUtc()) : nullptr;
}

IapPackState* IapPackStateMachineManager::GetUnstartedIapPackState() {
    IapPackStatesItem* packs = GetIapPackStatesItem();
    return packs ? packs->GetUnstartedIapPackState() : nullptr;
}

void IapPackStateMachineManager::OnCreated() {
    RegisterInstance();
    GetIapPackStatesItem();
}

void IapPackStateMachineManager::OnStarted() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Leaving here keeps isListening false, so OnDestroyed knows that there are no player or
    // receipt subscriptions to remove.
    if (MainController::IsVisitingFriend() || !player) {
        return;
    }
    HandleStateMachineState();
    player->ExpUpdated.Subscribe(this, &IapPackStateMachineManager::HandleStateMachineState);
    player->LevelUpdated.Subscribe(this, &IapPackStateMachineManager::HandleStateMachineState);
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.Subscribe(this, &IapPackStateMachineManager::OnReceiptValidated);
    }
    isListening = true;
}

void IapPackStateMachineManager::OnDestroyed() {
    RemoveInstance();
    StopWatchingCurrentPack();
    if (!isListening) {
        return;
    }
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->ExpUpdated.UnsubscribeAll(this);
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
}

void IapPackStateMachineManager::StopWatchingCurrentPack() {
    if (currentPack) {
        currentPack->startedEvent.UnsubscribeAll(this);
    }
    expiryWait.Stop();
}

void IapPackStateMachineManager::HandleStateMachineState() {
    // This must come first, while currentPack still points to the old pack; otherwise its
    // subscription would stay behind, and a second call for the same waiting pack would subscribe
    // twice.
    StopWatchingCurrentPack();
    IapPackStatesItem* packs = GetIapPackStatesItem();
    if (!packs) {
        return;
    }
    const DateTime now = NowUtc();
    // The transition comes before the search, because TryCreateIapPackState tests the time and
    // requirements of whichever machine state is current by then.
    packs->TryUpdateMachineState(now);
    currentPack = packs->GetActiveIapPackState(now);
    if (!currentPack) {
        currentPack = packs->GetUnstartedIapPackState();
    }
    if (!currentPack) {
        currentPack = packs->TryCreateIapPackState(now);
    }
    if (!currentPack) {
        return;
    }
    if (currentPack->IsStarted()) {
        expiryWait = StartTask(WaitForExpiry());
    } else {
        currentPack->startedEvent.Subscribe(this, &IapPackStateMachineManager::OnCurrentPackStarted);
    }
    GameActionQueue* queue = GameActionQueue::Instance();
    // One queued action is enough, since it looks up the waiting pack only when it runs and
    // completes at once if there is none.
    if (queue && !queue->HasActionTypeInQueue<ShowNewIapPackGameActionDescription>()) {
        queue->QueueAction(Make<ShowNewIapPackGameActionDescription>());
    }
}

void IapPackStateMachineManager::OnCurrentPackStarted() {
    currentPack->startedEvent.UnsubscribeAll(this);
    expiryWait.Stop();
    expiryWait = StartTask(WaitForExpiry());
    IapPackStartedEvent.Fire();
}

void IapPackStateMachineManager::OnReceiptValidated(bool success, IAPDescription* /*product*/) {
    if (success) {
        HandleStateMachineState();
    }
}

Task IapPackStateMachineManager::WaitForExpiry() {
    const Ptr<IapPackState> pack = currentPack;
    // Both callers start this task only once the pack has a start time, which is why the expiry
    // time can be dereferenced. A pack without a duration skips the wait and goes straight to the
    // update.
    if (pack && pack->CanExpire()) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*pack->GetExpireDateTime());
    }
    if (IapPackStatesItem* packs = GetIapPackStatesItem()) {
        packs->TryUpdateMachineState(NowUtc());
    }
}
