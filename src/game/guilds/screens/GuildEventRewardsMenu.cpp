/*
 * Fills grids with one entry per reward and remembers the entries until the menu is disabled. At
 * that point their icons fly off, the menu is destroyed and the subclass gets its hook, in that
 * order.
 */
#include "game/guilds/screens/GuildEventRewardsMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

void GuildEventRewardsMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryTemplate", rewardEntryTemplate);
    fields.Add("rewardsGrid", rewardsGrid);
}

void GuildEventRewardsMenu::CreateRewardEntries(const std::vector<Ptr<LootReward>>& rewards) {
    // Forgets the entries of other grids too, so this call has to come before AddRewardEntries for
    // any further grid.
    rewardEntries.clear();
    AddRewardEntries(rewards, *rewardsGrid);
}

void GuildEventRewardsMenu::AddRewardEntries(const std::vector<Ptr<LootReward>>& rewards, LayoutGrid& grid) {
    MenuUtils::Clear(grid.Object());
    for (LootReward* reward : rewards) {
        auto* entry = MenuUtils::CreateFromTemplate(rewardEntryTemplate, grid.Object())->Get<RewardEntry>();
        entry->SetReward(reward, std::to_string(reward->GetCount()));
        rewardEntries.emplace_back(entry);
    }
    grid.Reposition();
}

void GuildEventRewardsMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    // Empties the list before the loop, so a second disabling flies nothing twice. It precedes
    // DestroyMenu because the icons start from the entries' containers.
    for (RewardEntry* entry : std::exchange(rewardEntries, {})) {
        if (entry && entry->Reward()) {
            FlyIcon::CreateFromReward(entry->Reward(), entry->IconContainer());
        }
    }
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
    OnDisableMenu();
}
