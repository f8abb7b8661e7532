#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"

class LootReward;

namespace Item {
class ChatStickerBoxItem;
}

/// Opens each sticker box as it arrives, one menu at a time; those that come while one is open wait their turn, and
/// those left unopened when the game closed open at the next start.
class ChatStickerBoxManager : public Utils::SingletonBehaviour<ChatStickerBoxManager> {
public:
    void QueueShowChatStickerBoxGameAction(Item::ChatStickerBoxItem* box);

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnLootRewardApplied(LootReward* reward);

    bool isListening = false;
};

/// Shows the sticker box's menu, and is done at once: the queue waits for the menu itself.
class ShowChatStickerBoxGameActionDescription : public GameActionDescription {
public:
    explicit ShowChatStickerBoxGameActionDescription(Item::ChatStickerBoxItem* box) : box(box) {}

    Ptr<Item::ChatStickerBoxItem> box;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class ShowChatStickerBoxGameAction : public GameAction {
public:
    void StartGameAction() override;
};
