/*
 * Turns customer service messages into VIP confirmations and gift menus. The manager goes through
 * the player's messages at the start and after each update, and puts a game action in the queue
 * for each new gift. When the action's turn comes it opens the menu, which picks its template,
 * text and portrait from the message and lists the rewards. The message itself travels along the
 * whole way, and claiming sends its case id to the ValidationManager.
 */
#include "game/social/gifts/CustomerServiceGifts.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/promotions/vip/VipManager.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/MessageNodes.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

/// What the message grants that this game knows; the rest is left out with a line in the log.
LootRewards ReadRewards(const CustomerServiceAddItemMessageNode& message) {
    LootRewards rewards;
    for (const Ptr<LootRewardNode>& node : message.rewards) {
        Ptr<LootReward> reward = LootReward::ReadReward(node);
        const auto* item = As<LootItemReward>(reward);
        // Two cases count as unknown: no reward could be read, or it is an item without a
        // description. Of three nodes with one such item, two rewards are returned.
        if (!reward || (item && !item->itemDescription)) {
            Log::Warning("A reward of customer service message {} is unknown and left out", message.csId);
            continue;
        }
        rewards.push_back(reward);
    }
    return rewards;
}

}  // namespace

void CustomerServiceMessageManager::OnStarted() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // While another player's world is viewed, messages are neither handled nor listened for.
    if (!player || MainController::GetCurrentlyViewedPlayer() != player) {
        return;
    }
    // Handles the messages already there, since the event only tells of later updates.
    HandleMessages();
    player->MessagesUpdatedEvent.Subscribe(this, &CustomerServiceMessageManager::HandleMessages);
}

void CustomerServiceMessageManager::OnDestroyed() {
    RemoveInstance();
    // The controller may be gone before this object, so it is checked before the player is asked
    // for.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->MessagesUpdatedEvent.UnsubscribeAll(this);
        }
    }
}

// Runs again on each update over the full list, so it has to cope with messages it has already
// seen. Gifts are held back by usedCsIds; VIP confirmations are passed on at each run for as long
// as they are in the list.
void CustomerServiceMessageManager::HandleMessages() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    if (VipManager* vip = VipManager::Instance()) {
        for (const CustomerServiceConfirmVipMessageNode* message :
             player->GetMessages<CustomerServiceConfirmVipMessageNode>()) {
            if (message->csId <= 0) {
                Log::Warning("A VIP confirmation without its case is left alone");
                continue;
            }
            vip->ConfirmVip(message->csId);
        }
    }
    GameActionQueue* queue = GameActionQueue::Instance();
    for (CustomerServiceAddItemMessageNode* message : player->GetMessages<CustomerServiceAddItemMessageNode>()) {
        // If 7 and 9 were queued before and the list now holds 7, 9 and 12, only 12 is queued.
        // Without a queue the id is not marked as used, so a later run can still queue the gift.
        if (!queue || usedCsIds.contains(message->csId)) {
            continue;
        }
        queue->QueueAction(Make<ShowCustomerServiceGiftGameActionDescription>(message));
        usedCsIds.insert(message->csId);
    }
}

ShowCustomerServiceGiftGameActionDescription::ShowCustomerServiceGiftGameActionDescription(
    CustomerServiceAddItemMessageNode* message)
    : GameActionKindDescription(GameActionPriority::SHOW_CUSTOMER_SERVICE_GIFT), message(message) {}

void ShowCustomerServiceGiftGameAction::StartGameAction() {
    if (CustomerServiceAddItemMessageNode* message =
            GetDescription<ShowCustomerServiceGiftGameActionDescription>()->message) {
        CustomerServiceGiftMenu::Create(message);
    }
    // Completes at once, without waiting for the menu to be closed, and also when there is no
    // message to show.
    OnGameActionCompleted();
}

// Returns null without a controller or a message, or when the menu could not be created.
CustomerServiceGiftMenu* CustomerServiceGiftMenu::Create(CustomerServiceAddItemMessageNode* message) {
    UIController* controller = UIController::Instance();
    if (!controller || !message) {
        return nullptr;
    }
    auto* menu = controller->CreateMenu<CustomerServiceGiftMenu>(message->vip ? VIP_TEMPLATE : DEFAULT_TEMPLATE);
    if (menu) {
        menu->Show(message);
    }
    return menu;
}

void CustomerServiceGiftMenu::DeclareFields(Fields& fields) {
    GiftRewardMenu::DeclareFields(fields);
    fields.Add("customMessageLabel", customMessageLabel);
    fields.Add("defaultMessageLabel", defaultMessageLabel);
}

void CustomerServiceGiftMenu::Show(CustomerServiceAddItemMessageNode* message) {
    // Kept for IsVipMessage and Claim, which do nothing useful until it is set.
    messageNode = message;
    // Trimming only decides whether there is a text: "  " brings up the default label, while " Hi
    // " is shown with its blanks.
    const std::string text = message->text ? std::string(Trim(*message->text)) : "";
    const bool hasText = !text.empty();
    if (hasText && customMessageLabel) {
        customMessageLabel->SetText(*message->text);
    }
    MenuUtils::SetActive(customMessageLabel ? customMessageLabel->Object() : nullptr, hasText);
    MenuUtils::SetActive(defaultMessageLabel ? defaultMessageLabel->Object() : nullptr, !hasText);
    if (message->vip) {
        ShowPortrait(PORTRAIT_TEMPLATE, VIP_ACTOR_ID, VIP_AVATAR_ANIMATION);
    } else {
        ShowPortrait(PORTRAIT_TEMPLATE, CS_ACTOR_ID, CS_AVATAR_ANIMATION);
    }
    ShowRewards(ReadRewards(*message));
}

bool CustomerServiceGiftMenu::IsVipMessage() const {
    return messageNode && messageNode->vip;
}

// Sends the case id alone, not the rewards.
void CustomerServiceGiftMenu::Claim() {
    if (messageNode) {
        ValidationManager::Instance()->AcceptCustomerServiceMessage(messageNode->csId);
    }
}
