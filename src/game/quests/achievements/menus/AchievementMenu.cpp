/*
 * Shows the achievements in a scrolling grid, one entry for each group of tiers. The menu sorts
 * the item's achievements into groups, creates an entry for each and scrolls to the one that
 * matters. An entry picks its active tier and passes it, with all the tiers, to one of two
 * contents, which fill the labels, the bar and the medals. Collecting a reward goes the other way,
 * from the entry to the achievement and the player, and then refreshes that entry alone.
 */
#include "game/quests/achievements/menus/AchievementMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/quests/achievements/AchievementManager.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"
#include "game/ui/widgets/LoadingBar.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

// The tiers that share one entry of the menu, under the group name of their descriptions.
struct Group {
    std::string name;
    AchievementTiers tiers;
};

/// In order of the first member's id, each in order of target.
std::vector<Group> GroupTiers(AchievementTiers all) {
    // Sorting by id first makes the groups appear in the order of their lowest id. With id 1 in A
    // for 10, id 2 in B and id 3 in A for 5, the groups are A and B, and the tiers of A end up as
    // 3, then 1. The list was passed by value, so the item keeps its own order.
    std::ranges::stable_sort(all, {}, [](const Ptr<Achievement>& tier) { return tier->description->id; });
    std::vector<Group> groups;
    for (const Ptr<Achievement>& tier : all) {
        const std::string name = tier->description->group.value_or("");
        auto group = std::ranges::find(groups, name, &Group::name);
        if (group == groups.end()) {
            // Inserting may move the whole vector, so the iterator is taken from the result.
            group = groups.insert(groups.end(), Group{name, {}});
        }
        group->tiers.push_back(tier);
    }
    for (Group& group : groups) {
        // A stable sort, so tiers with equal targets stay in order of id.
        std::ranges::stable_sort(group.tiers, {},
                                 [](const Ptr<Achievement>& tier) { return tier->description->completeValue; });
    }
    return groups;
}

}  // namespace

void AchievementMenu::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("scoreLabel", scoreLabel);
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
    fields.Add("gridScroller", gridScroller);
}

void AchievementMenu::Show(AchievementDescription* selected) {
    // Set before the activation, because the refresh that follows from it reads the selection.
    achievementDescriptionSelected = selected;
    const bool wasShown = GetMenuBase()->IsShown();
    GetMenuBase()->Activate();
    // A menu that is already shown is not enabled anew, so it has to be refreshed by hand to
    // scroll to the new selection.
    if (wasShown) {
        Refresh();
    }
}

void AchievementMenu::OnStarted() {
    // OnEnabled does nothing until this is set, so the first fill happens here and later ones each
    // time the menu is enabled.
    isStarted = true;
    Refresh();
}

void AchievementMenu::OnEnabled() {
    if (isStarted) {
        Refresh();
    }
}

void AchievementMenu::OnDisabled() {
    if (MainController::IsPlaying()) {
        MenuUtils::Clear(grid->Object());
    }
}

void AchievementMenu::Refresh() {
    // Clears before looking for the item, so without a manager or an item the grid is left empty
    // instead of showing old entries.
    MenuUtils::Clear(grid->Object());
    const AchievementManager* manager = AchievementManager::Instance();
    const AchievementItem* item = manager ? manager->GetAchievementItem() : nullptr;
    if (!item) {
        return;
    }
    const AchievementTiers& all = item->Achievements();
    const auto completed = std::ranges::count_if(all, [](const Ptr<Achievement>& tier) { return tier->IsCompleted(); });

    int target = 0;
    int index = 0;
    for (Group& group : GroupTiers(all)) {
        SceneObject* object = Instantiate(entryTemplate, grid->Object());
        // Padded to three digits, the names sort as text in the order of the groups: "002" comes
        // before "010".
        object->SetName(fmt::format("{:03}", index));
        auto* entry = object->Get<AchievementEntry>();
        entry->SetAchievements(group.tiers);
        entry->Refresh();
        // The selection outranks a waiting reward: with a reward at entry 2 and the selection at
        // 5, the target is first 2, then 5. With the selection at 3 and a reward at 6, it stays 3.
        if (std::ranges::any_of(group.tiers, [&](const Ptr<Achievement>& tier) {
                return tier->description.Get() == achievementDescriptionSelected.Get();
            })) {
            target = index;
        }
        // Relies on the entry's refresh above, which chooses its active achievement.
        if (target == 0 && entry->ActiveAchievement() && entry->ActiveAchievement()->CanCollectReward()) {
            target = index;
        }
        ++index;
    }
    scoreLabel->SetText(fmt::format("{}/{}", completed, all.size()));
    // The new entries need their places in the grid before the view can scroll to one of them.
    grid->Reposition();
    if (target < 1) {
        scrollView->ResetPosition();
    } else if (gridScroller) {
        gridScroller->ScrollToEntry(target, GridScroller::Anchor::CENTER);
    }
}

// Expects the tiers in order of target. If the first two of three are collected, the third is
// active; if all are, the last stays on show. Only an empty list gives null.
Achievement* AchievementEntry::FindActiveAchievement(const AchievementTiers& tiers) {
    const auto waiting =
        std::ranges::find_if(tiers, [](const Ptr<Achievement>& tier) { return !tier->IsRewardCollected(); });
    if (waiting != tiers.end()) {
        return *waiting;
    }
    return tiers.empty() ? nullptr : tiers.back().Get();
}

void AchievementEntry::DeclareFields(Fields& fields) {
    fields.Add("normalContent", normalContent);
    fields.Add("completedContent", completedContent);
    fields.Operation("CollectReward", &AchievementEntry::CollectReward);
}

void AchievementEntry::SetAchievements(AchievementTiers tiers) {
    achievements = std::move(tiers);
}

// Looks at the last tier alone, which is the one with the highest target as GroupTiers orders
// them.
bool AchievementEntry::IsFullyCompleted() const {
    return !achievements.empty() && achievements.back()->IsRewardCollected();
}

void AchievementEntry::Refresh() {
    const bool fullyCompleted = IsFullyCompleted();
    completedContent->SetActive(fullyCompleted);
    normalContent->SetActive(!fullyCompleted);
    activeAchievement = FindActiveAchievement(achievements);
    if (activeAchievement) {
        (fullyCompleted ? completedContent : normalContent)->Refresh(activeAchievement, achievements);
    }
}

void AchievementEntry::CollectReward() {
    LootRewards rewards;
    // The attempt fills the list of rewards, and nothing is given to the player unless it
    // succeeds.
    if (!activeAchievement || !activeAchievement->TryCollectReward(rewards)) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    for (LootReward* reward : rewards) {
        player->ApplyLootReward(reward);
        FlyIcon::CreateFromReward(reward, Object());
    }
    // The tier just collected no longer counts as waiting, so this moves the entry on to the next
    // one, or to the completed content after the last.
    Refresh();
}

void AchievementEntryContent::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("progressLabel", progressLabel);
    fields.Add("progressBar", progressBar);
    fields.Add("rewardLabel", rewardLabel);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("collectRewardButton", collectRewardButton);
    fields.Add("medals", medals);
    fields.Add("greyMedals", greyMedals);
    fields.Add("collectedLabel", collectedLabel);
}

// Serves both the normal and the completed content. Widgets that are tested for null may be absent
// from a template; the name and description labels must be there.
void AchievementEntryContent::Refresh(Achievement* activeAchievement, const AchievementTiers& tiers) {
    const AchievementDescription& shown = *activeAchievement->description;
    nameLabel->SetText(Texts::Get(shown.Name()));
    Texts::SetTempReplacementText("count", std::to_string(shown.completeValue));
    descriptionLabel->SetText(Texts::Get(shown.description.value_or("")));
    const int progress = activeAchievement->ProgressValue();
    if (progressBar) {
        // The casts keep the fraction: 3 of 10 gives 0.3, where a division of integers would give
        // 0.
        progressBar->SetProgress(static_cast<float>(progress) / static_cast<float>(shown.completeValue), false);
    }
    if (progressLabel) {
        progressLabel->SetText(fmt::format("{}/{}", progress, shown.completeValue));
    }
    if (collectRewardButton) {
        collectRewardButton->SetActive(activeAchievement->CanCollectReward());
    }
    if (rewardIconContainer && rewardLabel) {
        const Loots* loots = activeAchievement->RewardLoots();
        // Only the first reward is shown, though collecting gives them all. With no rewards, null
        // is passed on.
        LootReward* first = loots && !loots->rewards.empty() ? loots->rewards.front().Get() : nullptr;
        MenuUtils::SetLootReward(first, rewardIconContainer, rewardLabel);
    }
    RefreshMedals(tiers);
}

void AchievementEntryContent::RefreshMedals(const AchievementTiers& tiers) {
    if (collectedLabel) {
        // Reuses "count", this time for the collected tiers, so it must come after the description
        // has been fetched with the target.
        Texts::SetTempReplacementText("count", std::ranges::count_if(tiers, [](const Ptr<Achievement>& tier) {
                                          return tier->IsRewardCollected();
                                      }));
        Texts::SetTempReplacementText("total", std::ssize(tiers));
        collectedLabel->SetText(Texts::Get("AchievementCollectedCount"));
    }
    // With five medals and three tiers of which the first is collected, slot 0 shows its medal,
    // slots 1 and 2 show the grey one, and slots 3 and 4 show neither. Tiers beyond the last medal
    // are not drawn.
    for (int index = 0; index < std::ssize(medals); ++index) {
        if (index < std::ssize(tiers)) {
            SetMedal(index, tiers[index]->IsRewardCollected());
            continue;
        }
        medals[index]->SetActive(false);
        if (index < std::ssize(greyMedals)) {
            greyMedals[index]->SetActive(false);
        }
    }
}

// The two lists are checked separately, as a template may have fewer grey medals than medals.
// Where both exist, exactly one of the pair is active.
void AchievementEntryContent::SetMedal(int index, bool enable) {
    if (index < std::ssize(medals)) {
        medals[index]->SetActive(enable);
    }
    if (index < std::ssize(greyMedals)) {
        greyMedals[index]->SetActive(!enable);
    }
}
