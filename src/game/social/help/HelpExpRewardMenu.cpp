/*
 * Shows one loot reward in a menu with a running countdown, and hands that reward to the local
 * player when the menu is disabled. Show creates the menu and fills its grid, OnFrame rewrites the
 * countdown, and OnDisabled pays. The rewardEntry reference doubles as the mark that a reward is
 * still to be paid.
 */
#include "game/social/help/HelpExpRewardMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/social/help/HelpManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

namespace {

constexpr int kCooldownTimeUnits = 3;

}  // namespace

HelpExpRewardMenu* HelpExpRewardMenu::Show(LootReward* reward) {
    auto* menu = UIController::Instance()->CreateMenu<HelpExpRewardMenu>("UI/Social/HelpExpRewardMenu");
    menu->SetReward(reward);
    return menu;
}

void HelpExpRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryPrefab", rewardEntryPrefab);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("cooldownLabel", cooldownLabel);
}

void HelpExpRewardMenu::SetReward(LootReward* reward) {
    // The grid is emptied first, so a second call replaces the entry instead of adding another
    // beside it.
    MenuUtils::Clear(rewardGrid->Object());
    SceneObject* entry = MenuUtils::CreateFromTemplate(rewardEntryPrefab, rewardGrid->Object());
    rewardEntry = entry->GetInChildren<RewardEntry>(Inactive::Include);
    rewardEntry->SetReward(reward);
    rewardGrid->Reposition();
}

std::string HelpExpRewardMenu::FormatCooldown(int seconds) {
    return TimeFormatUtils::FormatTime(static_cast<float>(seconds), kCooldownTimeUnits, false, true,
                                       Utils::TimeUnitStringFormat::OneLetterAbbreviation);
}

void HelpExpRewardMenu::OnFrame() {
    const HelpManager* help = HelpManager::Instance();
    const int seconds = help ? help->GetHelpExpCooldownTimeLeftInSeconds() : 0;
    // The replacement for "time" has to be in place before Get is called for the label's text.
    // Without a help manager the time shown is that of 0 seconds.
    Utils::LocalizationUtils::SetTempReplacementText("time", FormatCooldown(seconds));
    cooldownLabel->SetText(Utils::LocalizationUtils::Get("HelpExpRewardCooldownLabel"));
}

void HelpExpRewardMenu::OnDisabled() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!rewardEntry || !player || !MainController::IsPlaying()) {
        return;
    }
    // Read while the entry still exists, since the grid is cleared at the end.
    LootReward* reward = rewardEntry->Reward();
    rewardEntry->CreateFlyIcon();
    if (reward) {
        player->ApplyLootReward(reward);
    }
    // Without an entry the next disabling returns early, so one reward is not paid twice.
    rewardEntry = nullptr;
    MenuUtils::Clear(rewardGrid->Object());
}
