/*
 * Shows the bingo event's rewards: a container lays out one reward list, the progress menu places
 * such containers along a bar, and the board reward menu celebrates a board and then hands its
 * rewards out. The progress menu asks for the active event item at each refresh and closes itself
 * once no time is left. The board menu runs its sequence as a task that Create starts, and keeps
 * the rewards in a member from the task's first step. A tap on it only deactivates the menu; the
 * rewardlets are created in OnDisabled, which then destroys the menu.
 */
#include "game/events/bingo/menus/BingoEventRewardMenus.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/LootBingoPointsReward.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

// Looks the item's id up among the shop item descriptions. A reward that is no item reward, or one
// without a description, counts as an ordinary reward.
bool IsShopItemReward(const LootReward* reward) {
    const auto* item = As<LootItemReward>(reward);
    return item && item->itemDescription &&
           DescriptionDatabase::FindDescription<ShopItemDescription>(item->itemDescription->id);
}

// Last step of both menus' OnDisabled. Nothing happens when the UI controller or the menu base can
// no longer be reached.
void DestroyOwnMenu(MenuElement& element) {
    if (UIController* ui = element.GetUIController(); ui && element.GetMenuBase()) {
        ui->DestroyMenu(element.GetMenuBase());
    }
}

}  // namespace

void BingoEventRewardsContainerEntry::DeclareFields(Fields& fields) {
    fields.Add("itemEntryContainer", itemEntryContainer);
    fields.Add("rewardsGrid", rewardsGrid);
    fields.Add("shopEntryPrefab", shopEntryPrefab);
    fields.Add("defaultEntryPrefab", defaultEntryPrefab);
    fields.Add("pointsLabel", pointsLabel);
}

// Can be called again for another list: the old entries and their objects go first. The item
// container and the points label are optional, while the rewards grid must be there.
void BingoEventRewardsContainerEntry::SetEntry(const LootRewards& rewards, int milestonePoints) {
    rewardEntries.clear();
    if (itemEntryContainer) {
        MenuUtils::Clear(itemEntryContainer);
    }
    MenuUtils::Clear(rewardsGrid->Object());
    for (LootReward* reward : rewards) {
        // Without an item container, shop items share the grid with the other rewards, in the
        // order of the list.
        const bool apart = itemEntryContainer && IsShopItemReward(reward);
        CreateRewardEntry(reward, apart ? itemEntryContainer.Get() : rewardsGrid->Object());
    }
    // Only after the loop, so that the grid is laid out once with all its new children.
    rewardsGrid->Reposition();
    if (pointsLabel) {
        MenuUtils::SetText(pointsLabel, std::to_string(milestonePoints));
    }
}

void BingoEventRewardsContainerEntry::CreateRewardEntry(LootReward* reward, SceneObject* parent) {
    // A shop item falls back to the default template when no shop template is set.
    const Template& source = IsShopItemReward(reward) && shopEntryPrefab ? shopEntryPrefab : defaultEntryPrefab;
    SceneObject* object = MenuUtils::CreateFromTemplate(source, parent);
    // Whichever template is used must hold a RewardEntry; an inactive one is found too.
    auto* entry = object->GetInChildren<RewardEntry>(Inactive::Include);
    entry->SetReward(reward, std::to_string(reward->GetCount()));
    RewardToolTipHook::SetLootReward(object, reward, true);
    rewardEntries.emplace_back(entry);
}

RewardEntry* BingoEventRewardsContainerEntry::FindRewardEntry(const LootReward* reward) const {
    for (RewardEntry* entry : rewardEntries) {
        // Matches by reward type and not by identity, so a reward object created elsewhere can
        // still find its entry here. An empty ref or an entry without a reward is passed over.
        if (entry && entry->Reward() && entry->Reward()->RewardTypeEquals(reward)) {
            return entry;
        }
    }
    return nullptr;
}

BingoEventProgressMenu* BingoEventProgressMenu::Create() {
    return UIController::Instance()->CreateMenu<BingoEventProgressMenu>(TEMPLATE);
}

void BingoEventProgressMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("rewardIconPrefab", rewardIconPrefab);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("loadingBar", loadingBar);
    fields.Add("pointsLabel", pointsLabel);
}

void BingoEventProgressMenu::OnStarted() {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (item) {
        MenuUtils::SetText(titleLabel, Utils::LocalizationUtils::Get(item->bingoEventItemDescription()->Name()));
    }
    RefreshTime();
    RefreshRewards();
    // The first fill is set without easing.
    RefreshBar(false);
}

void BingoEventProgressMenu::OnFrame() {
    RefreshTime();
}

void BingoEventProgressMenu::OnDisabled() {
    DestroyOwnMenu(*this);
}

void BingoEventProgressMenu::RefreshTime() {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    // No active item and no known expiry both end as 0 seconds, which closes the menu just as an
    // expired event does.
    const float left = item ? static_cast<float>(item->GetExpireTimeLeftInSeconds(NowUtc()).value_or(0)) : 0;
    if (left <= 0) {
        // Deactivating leads on to OnDisabled, which destroys the menu, so the label is left alone
        // from here.
        GetMenuBase()->Deactivate();
        return;
    }
    BingoMenuUtils::ShowCountdown(timeLabel, left, prevTimeLeft);
}

void BingoEventProgressMenu::RefreshRewards() {
    MenuUtils::Clear(rewardIconContainer);
    rewardsContainers.clear();
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (!item) {
        return;
    }
    // Without a bar the width is 0, and the containers all land at position 0.
    const float width = loadingBar ? loadingBar->FullScaleX() : 0;
    for (const BingoEventLevelDescription* level : item->bingoEventItemDescription()->levels) {
        // The bar has room for SHOWN_ENTRIES milestones, so higher levels get no container.
        if (level->level > SHOWN_ENTRIES) {
            continue;
        }
        SceneObject* object = MenuUtils::CreateFromTemplate(rewardIconPrefab, rewardIconContainer);
        auto* container = object->GetInChildren<BingoEventRewardsContainerEntry>(Inactive::Include);
        container->SetEntry(BingoMenuUtils::GetMilestoneRewards(*item, level->level), level->points);
        rewardsContainers.emplace_back(container);
        // Counted after the container is added, so the first one stands at the end of the first
        // third: on a bar 300 wide the three stand at 100, 200 and 300. The place follows the
        // order of the levels list, not the level's number.
        const float step = static_cast<float>(rewardsContainers.size());
        object->SetLocalPosition({step * width / SHOWN_ENTRIES, 0, 0});
    }
}

// Levels count from 1, and each one below the current level fills a whole third. With 50 of 100
// points at level 2 this gives (0.5 + 1) / 3 = 0.5. A level worth 0 points adds nothing, which
// also avoids dividing by zero.
float BingoEventProgressMenu::GetBarProgress(int points, int levelPoints, int level, bool isMaxLevel) {
    if (isMaxLevel) {
        return 1;
    }
    const float withinLevel = levelPoints > 0 ? static_cast<float>(points) / static_cast<float>(levelPoints) : 0;
    return (withinLevel + static_cast<float>(level - 1)) / SHOWN_ENTRIES;
}

void BingoEventProgressMenu::RefreshBar(bool ease) {
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (!item || !loadingBar) {
        return;
    }
    // The item may have no description for its level; the points needed are then taken as 0.
    const int levelPoints = item->LevelDescription() ? item->LevelDescription()->points : 0;
    loadingBar->SetProgress(GetBarProgress(item->Points(), levelPoints, item->Level(), item->IsMaxLevel()), ease);
    // The points towards the milestone that comes, as the board says them; every milestone reached, the last one's.
    if (item->IsMaxLevel()) {
        int last = 0;
        int top = 0;
        // Searches for the highest level instead of taking the last element, so the order of the
        // list doesn't matter. If the top level needs 30 points, the label reads "30/30".
        for (const BingoEventLevelDescription* level : item->bingoEventItemDescription()->levels) {
            if (level->level > top) {
                top = level->level;
                last = level->points;
            }
        }
        MenuUtils::SetText(pointsLabel, fmt::format("{}/{}", last, last));
        return;
    }
    // Points that still wait in pending loot rewards are held back from the text: 50 points with
    // 20 of them pending, towards 100, read "30/100".
    const int pending = MainController::GetLocalPlayer()->GetTotalValueFromPendingLootRewards<LootBingoPointsReward>();
    MenuUtils::SetText(pointsLabel, fmt::format("{}/{}", item->Points() - pending, levelPoints));
}

// Returns as soon as the task is started; the celebration may still be playing when the caller
// gets the menu.
BingoEventBoardRewardMenu* BingoEventBoardRewardMenu::Create(LootRewards rewards, int bingos) {
    auto* menu = UIController::Instance()->CreateMenu<BingoEventBoardRewardMenu>(TEMPLATE);
    menu->StartTask(menu->Show(std::move(rewards), bingos));
    return menu;
}

void BingoEventBoardRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("delayedRewardBadgeAnimation", delayedRewardBadgeAnimation);
    fields.Add("rewardBadgeAnimationInterval", rewardBadgeAnimationInterval);
    fields.Add("rewardEntryTemplate", rewardEntryTemplate);
    fields.Add("collectButton", collectButton);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("singleBingoAnimation", singleBingoAnimation);
    fields.Add("doubleBingoAnimation", doubleBingoAnimation);
    fields.Add("tripleBingoAnimation", tripleBingoAnimation);
    fields.Operation("OnClick", &BingoEventBoardRewardMenu::OnClick);
}

// Runs in order: celebration, reward entries, collect button. The list is taken by value because
// the task outlives the call that started it.
Task BingoEventBoardRewardMenu::Show(LootRewards shownRewards, int bingos) {
    // Stored before the first wait, so that OnDisabled finds the rewards even if the menu closes
    // during the celebration.
    rewards = std::move(shownRewards);
    MenuUtils::Clear(rewardGrid->Object());
    // Hidden until the sequence is over.
    collectButton->SetActive(false);
    // Three lines or more take the triple animation and exactly two the double; any other count
    // takes the single one.
    ClipPlayer* celebration = bingos >= 3   ? tripleBingoAnimation.Get()
                              : bingos == 2 ? doubleBingoAnimation.Get()
                                            : singleBingoAnimation.Get();
    for (ClipPlayer* animation : {singleBingoAnimation.Get(), doubleBingoAnimation.Get(), tripleBingoAnimation.Get()}) {
        if (animation) {
            animation->Object()->SetActive(animation == celebration);
        }
    }
    if (celebration) {
        if (Utils::LocalizationUtils::GetCurrentLanguage() == "English") {
            if (Label* label = celebration->Object()->GetInChildren<Label>(Inactive::Include)) {
                label->Object()->SetActive(false);
            }
        }
        celebration->Play();
        // The entries are created only once the clip has stopped.
        co_await AnimationUtils::WaitForAnimationToStop(celebration);
    }
    // Coins and experience were multiplied by three lines at most, and so are their badges.
    const int bonus = std::min(bingos, BingoEventItem::MAXIMUM_SCORE_MULTIPLIER);
    float delay = delayedRewardBadgeAnimation;
    for (LootReward* reward : rewards) {
        // Bingo points get no entry here, and OnDisabled makes no rewardlet for them either.
        if (As<LootBingoPointsReward>(reward)) {
            continue;
        }
        SceneObject* object = MenuUtils::CreateFromTemplate(rewardEntryTemplate, rewardGrid->Object());
        auto* entry = object->GetInChildren<BingoEventBoardRewardMenuRewardEntry>(Inactive::Include);
        entry->SetReward(reward, bonus, delay);
        entries.emplace_back(entry);
        // Badges come one after another. With both times at 1 and three entries they show after 1,
        // 2 and 3 seconds, and delay ends at 4, one interval past the last badge.
        delay += rewardBadgeAnimationInterval;
    }
    rewardGrid->Reposition();
    // A single line has no badges to wait for, so its button appears at once.
    if (bingos > 1) {
        co_await Seconds(delay);
    }
    collectButton->SetActive(true);
}

void BingoEventBoardRewardMenu::OnClick() {
    // Further taps while the menu closes do nothing.
    if (isCollected) {
        return;
    }
    isCollected = true;
    GetMenuBase()->Deactivate();
}

void BingoEventBoardRewardMenu::OnDisabled() {
    isCollected = true;
    // The exchange leaves the member empty, so a second disabling can't hand the same rewards out
    // again.
    for (LootReward* reward : std::exchange(rewards, {})) {
        if (!As<LootBingoPointsReward>(reward)) {
            // Uses the menu's own object when the grid is not available.
            Rewardlet::CreateFromReward(reward, rewardGrid ? rewardGrid->Object() : Object());
        }
    }
    // Comes after the rewardlets, which are created with an object that belongs to this menu.
    DestroyOwnMenu(*this);
}

void BingoEventBoardRewardMenuRewardEntry::DeclareFields(Fields& fields) {
    // The base class has fields of its own to declare; without this call they would be missing.
    RewardEntry::DeclareFields(fields);
    fields.Add("bonusLabel", bonusLabel);
    fields.Add("badge", badge);
}

// The reward already holds the multiplied amount, so the bonus must be the multiplier that was
// applied to it. A bonus of 1 or less leaves the badge hidden.
void BingoEventBoardRewardMenuRewardEntry::SetReward(LootReward* reward, int bingoBonus, float badgeDelay) {
    MenuUtils::SetActive(badge, false);
    if (bingoBonus > 1) {
        MenuUtils::SetText(bonusLabel, fmt::format("x{}", bingoBonus));
        StartTask(ShowBadgeAfter(badgeDelay));
    }
    // Divides back to the amount of a single line: a count of 300 with a bonus of 3 shows 100
    // beside an "x3" badge. The lower bound of 1 keeps a bonus of 0 from dividing by zero.
    RewardEntry::SetReward(reward, std::to_string(reward->GetCount() / std::max(bingoBonus, 1)));
}

Task BingoEventBoardRewardMenuRewardEntry::ShowBadgeAfter(float seconds) {
    co_await Seconds(seconds);
    MenuUtils::SetActive(badge, true);
    if (ClipPlayer* animation = badge ? badge->GetInChildren<ClipPlayer>(Inactive::Include) : nullptr) {
        animation->Play();
    }
}
