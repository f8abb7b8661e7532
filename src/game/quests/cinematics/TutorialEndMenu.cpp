/*
 * Pays out a script group's rewards in two steps: claiming fills a grid with entries for the
 * rewards worth showing, and closing the menu hands those to the player. Rewards that are not
 * shown are applied at once, while the menu opens. The list of entries links the two steps, so a
 * reward in it is still unpaid. A second menu offers two ways on, and each one queues its own
 * script group.
 */
#include "game/quests/cinematics/TutorialEndMenu.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/RewardEntry.h"

namespace {

bool IsDisplayable(const LootReward* reward) {
    // A delayed gift shows itself in its own menu.
    const auto* item = As<const LootItemReward>(reward);
    // The cast gives null for a reward that is no item, so such a reward is judged by the script
    // group test alone. An item reward with a delayed gift fails, and an item reward with another
    // description passes.
    return !IsScriptGroupReward(reward) && !(item && As<DelayGiftItemDescription>(item->itemDescription));
}

void QueueScriptGroup(int id) {
    GameActionQueue::Instance()->QueueAction(Make<StartScriptGroupGameActionDescription>(id));
}

}  // namespace

void TutorialEndMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryPrefab", rewardEntryPrefab);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("rewardEntrySpacing", rewardEntrySpacing);
}

void TutorialEndMenu::Show(ScriptGroupItem* scriptGroupItem) {
    // Activation comes before the claim, so with a null group or a failed claim the menu still
    // opens, with an empty grid.
    GetMenuBase()->Activate();
    MenuUtils::Clear(rewardGrid);
    LootRewards rewards;
    if (!scriptGroupItem || !scriptGroupItem->TryClaimLoots(rewards)) {
        return;
    }
    for (LootReward* reward : rewards) {
        if (IsDisplayable(reward)) {
            rewardEntries.emplace_back(Instantiate(rewardEntryPrefab, rewardGrid)->Get<RewardEntry>());
            rewardEntries.back()->SetReward(reward);
        } else {
            // No entry keeps this reward, so OnDisabled would not pay it. It has to be applied
            // here.
            MainController::GetLocalPlayer()->ApplyLootReward(reward);
        }
    }
    // The layout takes the grid's children as they stand, so it runs once, after the last entry
    // has been added.
    Utils::SceneObjectUtils::PositionInGrid(rewardGrid->Children(), {}, rewardEntrySpacing, 0, 0);
}

void TutorialEndMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    // The exchange empties the field before the first reward is applied, so another call during
    // the loop finds nothing to pay twice. The entries are children of the grid, so their icons
    // must take off before the grid is cleared below.
    for (RewardEntry* entry : std::exchange(rewardEntries, {})) {
        MainController::GetLocalPlayer()->ApplyLootReward(entry->Reward());
        entry->CreateFlyIcon();
    }
    Utils::SceneObjectUtils::DestroyAllChildren(rewardGrid);
}

void TutorialWhatsNextMenu::DeclareFields(Fields& fields) {
    fields.Add("focusBuildButton", focusBuildButton);
    fields.Add("focusJobsButton", focusJobsButton);
}

void TutorialWhatsNextMenu::OnCreated() {
    focusBuildButton->OnNavigateBack.Subscribe(this, [] { QueueScriptGroup(kFocusBuildScriptId); });
    focusJobsButton->OnNavigateBack.Subscribe(this, [] { QueueScriptGroup(kFocusJobsScriptId); });
}
