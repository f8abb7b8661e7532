/*
 * Brings each sticker box to the player's screen, either at once or through the game action queue.
 * At the start the boxes already owned are queued; after that the reward event delivers new ones,
 * which open directly unless a box menu is showing. A queued action checks its box again when its
 * turn comes, because it may have been opened in the meantime.
 */
#include "game/social/chat/stickers/ChatStickerBoxManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/social/chat/menus/ChatStickerMysteryBoxMenu.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/social/chat/stickers/LootChatStickerBoxReward.h"

void ChatStickerBoxManager::QueueShowChatStickerBoxGameAction(Item::ChatStickerBoxItem* box) {
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<ShowChatStickerBoxGameActionDescription>(box));
    }
}

void ChatStickerBoxManager::OnStarted() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // On a friend's world nothing is subscribed and no box is queued.
    if (MainController::IsVisitingFriend() || !player) {
        return;
    }
    player->LootRewardAppliedEvent.Subscribe(this, &ChatStickerBoxManager::OnLootRewardApplied);
    // Remembers that the subscription was made, so that OnDestroyed takes back only what OnStarted
    // did.
    isListening = true;
    for (Item::ChatStickerBoxItem* box : player->FindAllItemsWithType<Item::ChatStickerBoxItem>()) {
        QueueShowChatStickerBoxGameAction(box);
    }
}

void ChatStickerBoxManager::OnDestroyed() {
    RemoveInstance();
    // The player is asked for only while the main controller still exists.
    LocalPlayer* player = MainController::Instance() ? MainController::GetLocalPlayer() : nullptr;
    if (isListening && player) {
        player->LootRewardAppliedEvent.Unsubscribe(this, &ChatStickerBoxManager::OnLootRewardApplied);
    }
}

void ChatStickerBoxManager::OnLootRewardApplied(LootReward* reward) {
    auto* boxReward = As<LootChatStickerBoxReward>(reward);
    // Rewards of other kinds, and a box reward that could not make its box, end here as null.
    Item::ChatStickerBoxItem* box = boxReward ? boxReward->ChatStickerBoxItem() : nullptr;
    if (!box) {
        return;
    }
    if (ChatStickerMysteryBoxMenu::IsShowing()) {
        QueueShowChatStickerBoxGameAction(box);
    } else {
        ChatStickerMysteryBoxMenu::Create(box);
    }
}

GameAction* ShowChatStickerBoxGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<ShowChatStickerBoxGameAction>();
}

void ShowChatStickerBoxGameAction::StartGameAction() {
    auto* description = GetDescription<ShowChatStickerBoxGameActionDescription>();
    // One opened meanwhile is no longer the player's.
    if (description && description->box && description->box->Owner()) {
        ChatStickerMysteryBoxMenu::Create(description->box);
    }
    // Completion is reported even when no menu was created, so that a box already gone does not
    // leave the action unfinished.
    OnGameActionCompleted();
}
