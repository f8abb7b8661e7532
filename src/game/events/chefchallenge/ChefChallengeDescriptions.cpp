/*
 * Turns the chef challenge's XML into descriptions, which in turn make the objects that run from
 * them: the event item, its pending prize, and the marks on ingredients and on the building.
 * `DeclareFields` lists a type's fields after those of its base and checks ranges while data are
 * read. When a slot needs a task, ChefChallengeItem puts two questions to the pool's entries:
 * `IsTaskAvailable` weighs the time and the tasks already running, then `CanCreateTask` tells
 * whether there is something to ask for.
 */
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"

#include <algorithm>

#include "engine/base/Log.h"

#include "game/events/chefchallenge/ChefChallengeBuilding.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/ChefChallengeTaskKinds.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"

ChefChallengeTaskLevelDescription* ChefChallengeTaskLevelDescription::FindLevel(const Levels& levels, int level) {
    return EventTables::LevelOrHighest(levels, level);
}

// Walks the list backwards, so the file's order matters: nothing here sorts the entries. With
// entries for levels 1, 5 and 10, challenge level 7 passes over 10 and takes 5, while FindLevel,
// finding no entry 7, gives the highest, 10.
ChefChallengeTaskLevelDescription* ChefChallengeTaskLevelDescription::FindRunningLevel(const Levels& levels,
                                                                                       int level) {
    for (auto entry = levels.rbegin(); entry != levels.rend(); ++entry) {
        if ((*entry)->level <= level) {
            return *entry;
        }
    }
    // Reached when each entry lies above `level`, such as entries from 3 up at level 1. The first
    // one then serves, so null means that there are no entries at all.
    return levels.empty() ? nullptr : levels.front().Get();
}

void ChefChallengeTaskLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("minCount", minCount);
    fields.Attribute("maxCount", maxCount);
    fields.Seconds("duration", duration);
    if (fields.IsReading()) {
        // Equal counts are allowed and leave no choice of number. A maxCount of 0 passes too; for
        // fixed tasks CanCreateTask catches it later.
        fields.Require(minCount >= 0 && maxCount >= minCount, "a task level's counts run from minCount to maxCount");
    }
}

void ChefChallengeItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
    fields.Children("levels", "level", levels);
    fields.Children("prizeLoots", "prizeLoot", prizeLoots);
    fields.Kinds<ChefChallengeTaskXmlToTypeMappings>("tasks", tasks);
    fields.Attribute("maxTasks", maxTasks);
    fields.Seconds("taskCooldown", taskCooldown);
    fields.Attribute("leaderboardPointsThreshold", leaderboardPointsThreshold);
    if (fields.IsReading()) {
        fields.Require(maxTasks >= 0, "a chef challenge cannot have fewer than no task slots");
        // Puts the prizes in the order that the header promises, whatever order the file has. The
        // sort is stable, so prizes of equal rank keep their order from the file.
        std::ranges::stable_sort(prizeLoots, {}, &ChefChallengePrizeLootDescription::rank);
    }
}

Ptr<Item::BaseItem> ChefChallengeItemDescription::CreateItem() {
    return CreateChefChallengeItem();
}

Ptr<ChefChallengeItem> ChefChallengeItemDescription::CreateChefChallengeItem() {
    return Make<ChefChallengeItem>(this);
}

std::vector<Ptr<TimeGroupDescription>> ChefChallengeItemDescription::GetTimeGroupDescriptions() const {
    return {times};
}

EventLevelDescription* ChefChallengeItemDescription::GetLevelDescription(int level) const {
    return EventTables::LevelOrHighest(levels, level);
}

ChefChallengePrizeLootDescription* ChefChallengeItemDescription::GetPrizeLootDescription(int rank) const {
    return EventTables::PrizeOfRank(prizeLoots, rank);
}

bool ChefChallengeItemDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

void ChefChallengeTaskDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("weight", weight);
    if (fields.IsReading()) {
        fields.Require(weight >= 0, "a task's weight cannot be negative");
    }
}

void ChefChallengeFixedTaskDescription::DeclareFields(XmlFields& fields) {
    ChefChallengeTaskDescription::DeclareFields(fields);
    fields.Attribute("skipCash", skipCash);
    fields.Attribute("heat", heat);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("tooltipKey", tooltipKey);
    fields.Children("level", levels);
}

bool ChefChallengeFixedTaskDescription::IsTaskAvailable(LocalPlayer& /*player*/, DateTime /*now*/,
                                                        const ChefChallengeTasks& existingTasks) {
    // Compares the description objects themselves, so two entries of the same kind do not block
    // each other. TryReplaceTask takes the old task out of the list before drawing, so its
    // description may come up again at once.
    return std::ranges::none_of(existingTasks,
                                [this](const ChefChallengeTask* task) { return task->TaskDescription() == this; });
}

bool ChefChallengeFixedTaskDescription::CanCreateTask(ChefChallengeItem& item) {
    const ChefChallengeTaskLevelDescription* running =
        ChefChallengeTaskLevelDescription::FindRunningLevel(levels, item.Level());
    // The check on reading lets through a maxCount of 0 and puts no limit on the duration, so both
    // are tested here, before the entry can enter a draw.
    if (!running || running->maxCount <= 0 || running->duration <= 0) {
        Log::Warning("Chef challenge task {} has no level with a count and a duration: it is not offered", id);
        return false;
    }
    return true;
}

ChefChallengeTaskLevelDescription* ChefChallengeFixedTaskDescription::GetLevelDescription(int level) const {
    return ChefChallengeTaskLevelDescription::FindLevel(levels, level);
}

bool ChefChallengeEventFixedTaskDescription::IsTaskAvailable(LocalPlayer& player, DateTime now,
                                                             const ChefChallengeTasks& existingTasks) {
    if (!ChefChallengeFixedTaskDescription::IsTaskAvailable(player, now, existingTasks)) {
        return false;
    }
    // A club event without a known end offers nothing.
    const std::optional<double> secondsLeft = ChefChallengeUtils::GetGuildEventSecondsLeft(player, now);
    const ChefChallengeItem* item = player.GetChefChallengeItem();
    const ChefChallengeTaskLevelDescription* level = GetLevelDescription(item ? item->Level() : 1);
    // The duration is per action, so the longest timer is duration times maxCount. With 3600
    // seconds and a maxCount of 5 the club event needs more than 18000 seconds left; exactly 18000
    // is refused.
    return secondsLeft && level && level->duration * level->maxCount < *secondsLeft;
}

bool ChefChallengeIngredientTaskDescription::IsTaskAvailable(LocalPlayer& /*player*/, DateTime /*now*/,
                                                             const ChefChallengeTasks& /*existingTasks*/) {
    // Running tasks are not looked at, so several tasks of this kind can stand side by side.
    // CanCreateTask is what holds them back.
    return true;
}

bool ChefChallengeIngredientTaskDescription::CanCreateTask(ChefChallengeItem& item) {
    // The valid ingredients are known to the task, not to its description, so a throwaway task is
    // made to ask. It is neither started nor added to the item's list.
    const Ptr<ChefChallengeTask> probe = CreateTask(&item);
    const auto* task = As<ChefChallengeIngredientTask>(probe);
    return task && !task->GetValidIngredients().empty();
}

void ChefChallengeEventIngredientTaskDescription::DeclareFields(XmlFields& fields) {
    ChefChallengeIngredientTaskDescription::DeclareFields(fields);
    fields.Seconds("minTimeLeftForAvailability", minTimeLeftForAvailability);
}

bool ChefChallengeEventIngredientTaskDescription::IsTaskAvailable(LocalPlayer& player, DateTime now,
                                                                  const ChefChallengeTasks& /*existingTasks*/) {
    const std::optional<double> secondsLeft = ChefChallengeUtils::GetGuildEventSecondsLeft(player, now);
    // No known end counts as no time left. The limit itself is excluded: with a minimum of 600
    // seconds, 600 left is refused and 601 is enough.
    return secondsLeft && *secondsLeft > minTimeLeftForAvailability;
}

void IngredientChefChallengeDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("skipCash", skipCash);
    fields.Attribute("heat", heat);
    fields.Children("level", levels);
}

Ptr<Item::ItemComponent> IngredientChefChallengeDescription::CreateComponent() {
    return Make<Item::ChefChallengeIngredientComponent>(this);
}

void ChefChallengeBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("inactivePrefab", inactivePrefab);
}

Ptr<Item::ItemComponent> ChefChallengeBuildingDescription::CreateComponent() {
    return Make<Item::ChefChallengeBuildingComponent>(this);
}

Ptr<Item::BaseItem> ChefChallengePendingPrizeItemDescription::CreateItem() {
    return CreateChefChallengePrizeItem();
}

Ptr<ChefChallengePendingPrizeItem> ChefChallengePendingPrizeItemDescription::CreateChefChallengePrizeItem() {
    return Make<ChefChallengePendingPrizeItem>(this);
}
