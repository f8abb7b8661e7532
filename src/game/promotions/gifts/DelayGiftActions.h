#pragma once

#include "game/quests/actions/GameAction.h"
#include "game/quests/scripts/ScriptDescription.h"

class DelayGiftItem;

/// Opens the menu and is done: the queue starts nothing more while the menu is open.
class ShowDelayGiftGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Opens a delayed gift's menu when its turn comes.
class ShowDelayGiftGameActionDescription : public GameActionKindDescription<ShowDelayGiftGameAction> {
public:
    explicit ShowDelayGiftGameActionDescription(DelayGiftItem* delayGiftItem);

    const Ptr<DelayGiftItem> delayGiftItem;
};

/// <showDelayGift>: opens the menu of the player's delayed gift of that id, and waits until it is closed.
class ShowDelayGiftScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int delayGiftId = 0;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class ShowDelayGiftScript : public WaitForMenuScript {
public:
    void OnStarted() override;
};
