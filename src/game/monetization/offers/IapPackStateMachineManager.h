#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class IAPDescription;
class IapPackState;
class IapPackStatesItem;

/// Steps the offer packs' machine in the player's own world, and hands each new pack to the game-action queue.
class IapPackStateMachineManager : public Utils::SingletonBehaviour<IapPackStateMachineManager> {
public:
    /// Found on the local player, and added when missing; null without one.
    IapPackStatesItem* GetIapPackStatesItem();
    // At the game clock's now; null without one.
    IapPackState* GetActiveIapPackState();
    IapPackState* GetUnstartedIapPackState();

    /// One whole step of the machine.
    void HandleStateMachineState();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// When the current pack starts.
    Event<> IapPackStartedEvent;

private:
    void StopWatchingCurrentPack();
    void OnCurrentPackStarted();
    void OnReceiptValidated(bool success, IAPDescription* product);
    Task WaitForExpiry();

    Ptr<IapPackStatesItem> item;
    Ptr<IapPackState> currentPack;
    TaskHandle expiryWait;
    bool isListening = false;
};
