/*
 * Holds the game data of one building level and answers questions about its neighbours. The fields
 * are declared once for XML and once more as text for comparison, and help slots are derived from
 * the bonuses when they are read. Levels link to each other by item id; the first question about
 * them walks these links, sorts what it finds and shares the result among all members of the
 * chain. CreateLoots supplies a collection with the base loot and one bonus per helper, while the
 * component's state lives elsewhere, in the objects that CreateComponent makes.
 */
#include "game/production/functional/FunctionalBuildingDescription.h"

#include <algorithm>
#include <set>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/production/functional/FunctionalBuildingComponent.h"

namespace {

// An absent cost becomes a word of its own, so that a cost added or dropped shows up as a changed
// text.
std::string CostText(const CostGroupDescription* cost) {
    return cost ? cost->GetCostDiffToolDisplay() : "NULL";
}

// True only for an entry of kind T whose range is a single value: 50 to 50 matches the amount 50,
// but 40 to 60 doesn't, although it contains it.
template <class T>
bool IsFixedAmount(const LootSubEntryDescription* entry, int amount) {
    const auto* value = As<T>(entry);
    return value && value->min == amount && value->max == amount;
}

template <class T>
Ptr<LootSubEntryDescription> FixedAmount(int amount) {
    const auto entry = Make<T>();
    entry->min = amount;
    entry->max = amount;
    return entry;
}

}  // namespace

void FunctionalBuildingHelpBonusDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kind<LootSubEntryXmlToTypeMappings>(reward);
}

// A bonus without a reward gives null, which stands for an empty slot and is passed over when the
// bonuses are paired with helpers.
Ptr<LootReward> FunctionalBuildingHelpBonusDescription::CreateReward() const {
    return reward ? reward->CreateLootReward() : nullptr;
}

std::string FunctionalBuildingHelpBonusDescription::GetDiffText() const {
    return reward ? reward->GetLootDiffToolDisplay() : "NULL";
}

void FunctionalBuildingDescription::DeclareFields(XmlFields& fields) {
    InteractiveBuildingDescription::DeclareFields(fields);
    fields.Attribute("activeBuildingPrefab", activeBuildingPrefab);
    fields.Attribute("actionText", actionText, std::string(kDefaultActionText));
    fields.Attribute("firstLevelId", firstLevelId);
    fields.Attribute("nextLevelId", nextLevelId);
    fields.Attribute("level", level);
    fields.Attribute("upgradeRestockCount", upgradeRestockCount);
    fields.Child("productionCost", productionCost);
    fields.Child("upgradeCost", upgradeCost);
    fields.Child("helpCost", helpCost);
    fields.Seconds("duration", duration);
    Lootable::DeclareField(fields, lootable);
    fields.Children("helpBonuses", "helpBonus", helpBonuses);
    // The number of slots isn't read but follows from the bonuses: three of them allow three
    // helpers. The cached chain is dropped because the ids it was built from may have changed.
    if (fields.IsReading()) {
        socialHelpCount = static_cast<int>(helpBonuses.size());
        levelChain = nullptr;
    }

    fields.ComparedText("upgradeCost", [&] { return CostText(upgradeCost); });
    fields.ComparedText("productionCost", [&] { return CostText(productionCost); });
    fields.ComparedText("helpCost", [&] { return CostText(helpCost); });
    fields.ComparedText("duration", [&] { return std::to_string(duration); });
    fields.ComparedText("upgradeRestockCount", [&] { return std::to_string(upgradeRestockCount); });
    fields.ComparedText("activeBuildingPrefab", [&] { return activeBuildingPrefab; });
    fields.ComparedText("IsDefaultHelpBonuses", [&] { return IsDefaultHelpBonuses() ? "True" : "False"; });
    fields.ComparedText("helpBonuses", [&] {
        if (helpBonuses.empty()) {
            return std::string("NULL");
        }
        std::string text;
        for (const FunctionalBuildingHelpBonusDescription* bonus : helpBonuses) {
            text += bonus->GetDiffText() + "\n";
        }
        return text;
    });
    fields.ComparedText("loot", [&]() -> OptionalText {
        const LootDescription* loot = lootable ? lootable->GetLootDescription() : nullptr;
        if (!loot) {
            return "NULL";
        }
        std::string text;
        for (const LootEntryDescription* entry : loot->entries) {
            text += entry->GetLootDiffToolDisplay() + "\n";
        }
        return text;
    });
    fields.ComparedText("firstLevelId", [&] { return std::to_string(firstLevelId); });
    fields.ComparedText("level", [&] { return std::to_string(level); });
    fields.ComparedText("nextLevelId", [&] { return std::to_string(nextLevelId); });
}

Ptr<Item::ItemComponent> FunctionalBuildingDescription::CreateComponent() {
    return Make<FunctionalBuildingComponent>(this);
}

void FunctionalBuildingDescription::BuildLevelChain() const {
    std::vector<FunctionalBuildingDescription*> levels;
    std::set<int> visited;
    const auto* first = DescriptionDatabase::FindDescription<ItemDescription>(firstLevelId);
    // A level without a first id, or one that is itself the first, starts from its own item
    // instead of the one found by id.
    if (firstLevelId == 0 || (itemDescription && itemDescription->id == firstLevelId)) {
        first = itemDescription ? itemDescription.Get() : nullptr;
    }
    // Follows the next ids until one is 0, unknown or already visited. The set stops circular
    // links: 10, 11, 12 and back to 11 ends with three levels instead of running forever.
    for (const ItemDescription* item = first; item && visited.insert(item->id).second;) {
        auto* levelDescription = item->GetItemComponentDescription<FunctionalBuildingDescription>();
        if (!levelDescription) {
            break;
        }
        levels.push_back(levelDescription);
        const int next = levelDescription->nextLevelId;
        item = next == 0 ? nullptr : DescriptionDatabase::FindDescription<ItemDescription>(next);
    }
    // The const_cast is needed because the chain holds mutable descriptions while this method is
    // const. Only this level gets the single-member chain.
    if (std::ranges::find(levels, this) == levels.end()) {
        // Damaged data: this level is not reached from its first. It stands on its own then.
        levels = {const_cast<FunctionalBuildingDescription*>(this)};
    }
    // GetLevelDescription and IsMaxLevel rely on ascending order. Levels with equal numbers keep
    // the order of their links.
    std::ranges::stable_sort(levels, {}, &FunctionalBuildingDescription::level);
    const auto chain = Make<LevelChain>();
    chain->levels.assign(levels.begin(), levels.end());
    // Every member receives the same chain, so one walk serves them all and none of them has to
    // build it again.
    for (const FunctionalBuildingDescription* member : levels) {
        member->levelChain = chain;
    }
}

// Builds the chain on first use rather than while reading, when the other levels it looks up might
// not be there yet.
std::vector<FunctionalBuildingDescription*> FunctionalBuildingDescription::LevelFunctionalBuildings() const {
    if (!levelChain) {
        BuildLevelChain();
    }
    // Game data that were replaced since leave gaps, which are closed up.
    std::vector<FunctionalBuildingDescription*> levels;
    for (const Ref<FunctionalBuildingDescription>& level : levelChain->levels) {
        if (level) {
            levels.push_back(level.Get());
        }
    }
    return levels;
}

int FunctionalBuildingDescription::GetLevelCount() const {
    return static_cast<int>(LevelFunctionalBuildings().size());
}

// The number is a position from 1 in the sorted list, not the `level` field: if the levels are 1,
// 2 and 4, asking for 3 returns level 4. Anything outside the list, such as 0, gives null.
FunctionalBuildingDescription* FunctionalBuildingDescription::GetLevelDescription(int levelNumber) const {
    const std::vector<FunctionalBuildingDescription*> levels = LevelFunctionalBuildings();
    return levelNumber >= 1 && levelNumber <= std::ssize(levels) ? levels[levelNumber - 1] : nullptr;
}

// Decided by the place in the sorted chain, not by the next id, so a level that stands on its own
// counts as the last.
bool FunctionalBuildingDescription::IsMaxLevel() const {
    const std::vector<FunctionalBuildingDescription*> levels = LevelFunctionalBuildings();
    return !levels.empty() && levels.back() == this;
}

Ptr<Loots> FunctionalBuildingDescription::CreateLoots(int helpCount, LootRewards& bonusRewards) const {
    bonusRewards.clear();
    // Keeps the index within the bonuses: 5 helps with 3 slots give 3 rewards, and a negative
    // count gives none.
    const int bonusCount = std::clamp(helpCount, 0, socialHelpCount);
    for (int index = 0; index < bonusCount; ++index) {
        // A null reward is kept in the list, because the caller pairs by index and a gap closed
        // here would move later bonuses to the wrong helpers.
        bonusRewards.push_back(helpBonuses[index]->CreateReward());
    }
    return lootable ? lootable->CreateLoots() : nullptr;
}

// Counts the base loot only, without help bonuses, and is 0 when there is no loot.
int FunctionalBuildingDescription::GetExpReward() const {
    const LootDescription* loot = lootable ? lootable->GetLootDescription() : nullptr;
    return loot ? loot->GetValueFromSubEntry<LootSubEntryExpDescription>() : 0;
}

int FunctionalBuildingDescription::GetCoinReward() const {
    const LootDescription* loot = lootable ? lootable->GetLootDescription() : nullptr;
    return loot ? loot->GetValueFromSubEntry<LootSubEntryCoinDescription>() : 0;
}

// The order matters as well as the amounts: coins must come first and experience second.
bool FunctionalBuildingDescription::IsDefaultHelpBonuses() const {
    constexpr size_t kDefaultBonusCount = 2;
    return helpBonuses.size() == kDefaultBonusCount &&
           IsFixedAmount<LootSubEntryCoinDescription>(helpBonuses[0]->reward, GetDefaultCoinHelpBonus()) &&
           IsFixedAmount<LootSubEntryExpDescription>(helpBonuses[1]->reward, GetDefaultExpHelpBonus());
}

void FunctionalBuildingDescription::ResetDefaultHelpBonuses() {
    helpBonuses.clear();
    for (Ptr<LootSubEntryDescription> reward : {FixedAmount<LootSubEntryCoinDescription>(GetDefaultCoinHelpBonus()),
                                                FixedAmount<LootSubEntryExpDescription>(GetDefaultExpHelpBonus())}) {
        const auto bonus = Make<FunctionalBuildingHelpBonusDescription>();
        bonus->reward = reward;
        helpBonuses.push_back(bonus);
    }
    // Must follow the new list, since CreateLoots uses this count as the limit for its index into
    // the bonuses.
    socialHelpCount = static_cast<int>(helpBonuses.size());
}

// Callers must expect null when the database has no such description; the component then uses 0
// for points and experience.
FunctionalBuildingSettingsDescription* FunctionalBuildingSettingsDescription::Instance() {
    return DescriptionDatabase::FindDescription<FunctionalBuildingSettingsDescription>(kId);
}

void FunctionalBuildingSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("helpPoints", helpPoints);
    fields.Attribute("socialExp", socialExp);
}

// Choosing the café's component here also decides its scene object, which that component creates.
Ptr<Item::ItemComponent> CatCafeDescription::CreateComponent() {
    return Make<CatCafeComponent>(this);
}
