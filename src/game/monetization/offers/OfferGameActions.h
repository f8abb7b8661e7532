#pragma once

#include "game/quests/actions/GameAction.h"

class IapPackState;
class TimedIapDescription;

class ShowNewIapPackGameAction;

/// Introduces the pack that waits to be shown: its script, or else its menu, which starts it.
class ShowNewIapPackGameActionDescription : public GameActionKindDescription<ShowNewIapPackGameAction> {};

class ShowNewIapPackGameAction : public GameAction {
public:
    void StartGameAction() override;
    void OnDestroyed() override;

    /// The pack being introduced; null once done or before the start.
    IapPackState* GetIapPackState() const { return pack; }

private:
    void OnScriptGroupFinished();

    Ptr<IapPackState> pack;
};

class ShowTimedIapGameAction;

/// Announces a timed offer that is still available: its script, or else its menu.
class ShowTimedIapGameActionDescription : public GameActionKindDescription<ShowTimedIapGameAction> {
public:
    explicit ShowTimedIapGameActionDescription(TimedIapDescription* timedIap);

    Ptr<TimedIapDescription> timedIap;
};

class ShowTimedIapGameAction : public GameAction {
public:
    void StartGameAction() override;
    void OnDestroyed() override;

private:
    void OnScriptGroupFinished();
};

/// The running introduction of that kind, or null.
ShowNewIapPackGameAction* RunningShowNewIapPackGameAction();
ShowTimedIapGameAction* RunningShowTimedIapGameAction();

/// The script steps and finders of the offers' introductions.
void RegisterOfferScripts();
