/*
 * Shows a collected order's rewards in a grid, then hands them out when the menu is disabled. Show
 * sorts the loot into visible entries and quest rewards, and OnDisabled passes control to
 * CollectRewards, so nothing is granted while the menu is still open. The stored order marks a
 * pending hand-out and is cleared as the hand-out starts.
 */
#include "game/orders/truck/menus/FoodTruckRewardMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/quests/model/QuestRewards.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/RewardEntry.h"

void FoodTruckRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("grid", grid);
    fields.Add("flyIconEndScale", flyIconEndScale);
}

void FoodTruckRewardMenu::Show(FoodTruckOrderItem* collectedOrder, const LootRewards& lootRewards) {
    order = collectedOrder;
    GetMenuBase()->Activate();
    MenuUtils::Clear(grid->Object());
    for (LootReward* reward : lootRewards) {
        // Quest task rewards get no grid entry and no ApplyLootReward call; they wait for the
        // Rewardlet made on closing.
        if (As<LootQuestTaskReward>(reward)) {
            questRewards.emplace_back(reward);
            continue;
        }
        auto* entry = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object())->Get<RewardEntry>();
        entry->SetReward(reward, std::to_string(reward->GetCount()));
        entries.emplace_back(entry);
    }
    grid->Reposition();
}

void FoodTruckRewardMenu::OnDisabled() {
    // Without a pending order, or outside play, disabling the menu grants nothing.
    if (order && MainController::IsPlaying()) {
        CollectRewards();
    }
}

void FoodTruckRewardMenu::CollectRewards() {
    // Taking the order out of the member first means another disabling during these calls finds
    // null and cannot grant twice.
    std::exchange(order, nullptr)->NotifyCompleted(FoodTruckOrderItem::GetViewedPlayerSavedOrder());
    for (RewardEntry* entry : std::exchange(entries, {})) {
        if (FlyIcon* icon = FlyIcon::CreateFromReward(entry->Reward(), entry->IconContainer())) {
            icon->scale = flyIconEndScale;
        }
        // The reward is applied even when no fly icon could be made for it.
        MainController::GetLocalPlayer()->ApplyLootReward(entry->Reward());
    }
    if (!questRewards.empty()) {
        Rewardlet::CreateFromRewards(std::exchange(questRewards, {}), Object());
    }
}
