/*
 * Puts a level-up menu on the game-action queue, fills it with a milestone's rewards and pays them
 * out. TryQueueCreate queues a creation action rather than opening the menu itself. Once enabled,
 * the menu reads the active item's rewards, shows one of two panels and remembers that panel's
 * container. Collecting applies what the level-up granted to the local player and deactivates the
 * menu, and being disabled then destroys it.
 */
#include "game/events/bingo/menus/BingoEventLevelUpMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoScripts.h"
#include "game/events/bingo/menus/BingoEventRewardMenus.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

bool BingoEventLevelUpMenu::TryQueueCreate() {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    GameActionQueue* queue = GameActionQueue::Instance();
    // While one such action waits in the queue, further calls add nothing and return false.
    if (!item || !queue || !item->CanLevelUp() ||
        queue->HasActionTypeInQueue<CreateBingoLevelUpMenuGameActionDescription>()) {
        return false;
    }
    queue->QueueAction(Make<CreateBingoLevelUpMenuGameActionDescription>(Template(TEMPLATE)));
    return true;
}

void BingoEventLevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("itemRewardsPanel", itemRewardsPanel);
    fields.Add("normalRewardsPanel", normalRewardsPanel);
    fields.Add("itemRewardsContainerEntry", itemRewardsContainerEntry);
    fields.Add("normalRewardsContainerEntry", normalRewardsContainerEntry);
    fields.Operation("OnCollectClick", &BingoEventLevelUpMenu::OnCollectClick);
}

void BingoEventLevelUpMenu::OnEnabled() {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (!item) {
        return;
    }
    const auto rewards = BingoMenuUtils::GetMilestoneRewards(*item, item->Level());
    const bool withItem = BingoMenuUtils::HasShopItemReward(rewards);
    itemRewardsPanel->SetActive(withItem);
    normalRewardsPanel->SetActive(!withItem);
    // OnCollectClick searches this container for the icons to fly, so it has to be the one on the
    // visible panel. It is left as it was when no event is active.
    activeRewardsContainerEntry = withItem ? itemRewardsContainerEntry : normalRewardsContainerEntry;
    activeRewardsContainerEntry->SetEntry(rewards, 0);
}

void BingoEventLevelUpMenu::OnCollectClick() {
    BingoEventItem* item = BingoMenuUtils::ActiveItem();
    LocalPlayer* player = MainController::GetLocalPlayer();
    LootRewards granted;
    if (item && item->TryLevelUp(NowUtc(), granted)) {
        for (LootReward* reward : granted) {
            // The flying icon is only for show: a reward with no entry in the container is still
            // applied to the player.
            if (RewardEntry* entry =
                    activeRewardsContainerEntry ? activeRewardsContainerEntry->FindRewardEntry(reward) : nullptr) {
                FlyIcon::CreateFromReward(reward, entry->IconContainer());
            }
            player->ApplyLootReward(reward);
        }
    }
    // Reached whether or not the level-up succeeded, so a refused one closes the menu without
    // paying anything.
    GetMenuBase()->Deactivate();
}

void BingoEventLevelUpMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}
