/*
 * Maps the bingo event's game data to its fields and answers lookups on it. A DeclareFields can
 * run for reading or for writing, so checks, sorting and the conversion of grids are guarded by
 * IsReading. For a generated board the data is followed in steps: a level gives a template
 * difficulty, that gives a random grid template, and each of its cells names an order difficulty
 * with its own time and count limits. Searches that find nothing return null, except for a level's
 * template difficulty and a grid letter, which throw a DataError.
 */
#include "game/events/bingo/BingoEventDescriptions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/DataError.h"
#include "engine/base/Text.h"
#include "engine/templates/Template.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/Stackable.h"
#include "game/items/loot/Lootable.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

struct DifficultyLetter {
    BingoEventOrderDifficulty difficulty;
    std::string_view letter;
};

// Both conversions search this one table, so a difficulty needs a single row here to be readable
// and writable. Undefined has no row. The error text below names the letters by hand and has to
// follow any change.
constexpr DifficultyLetter MAPPINGS[] = {
    {BingoEventOrderDifficulty::Easy, "E"},
    {BingoEventOrderDifficulty::Medium, "M"},
    {BingoEventOrderDifficulty::Hard, "H"},
};

// Null for an empty prefab name or a missing parent, so both CreateIcon methods pass their
// arguments on without checking them.
SceneObject* CreatePrefab(const std::string& prefab, SceneObject* parent) {
    return prefab.empty() || !parent ? nullptr : MenuUtils::CreateFromTemplate(Template(prefab), parent);
}

}  // namespace

namespace BingoEventOrderDifficultyStringMappings {

// The match is exact: "E" gives Easy, while "e" throws, so a mistyped grid stops at reading
// instead of becoming a board with a wrong cell.
BingoEventOrderDifficulty GetBingoEventOrderDifficulty(std::string_view letter) {
    for (const DifficultyLetter& mapping : MAPPINGS) {
        if (mapping.letter == letter) {
            return mapping.difficulty;
        }
    }
    throw DataError(fmt::format("\"{}\" is no bingo order difficulty: a grid takes E, M and H", letter));
}

std::string GetBingoEventOrderDifficultyString(BingoEventOrderDifficulty difficulty) {
    for (const DifficultyLetter& mapping : MAPPINGS) {
        if (mapping.difficulty == difficulty) {
            return std::string(mapping.letter);
        }
    }
    return "";
}

}  // namespace BingoEventOrderDifficultyStringMappings

void BingoEventItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Children("levels", "level", levels);
    fields.Children("prizeLoots", "prizeLoot", prizeLoots);
    fields.Attribute("leaderboardPointsThreshold", leaderboardPointsThreshold);
    fields.Seconds("comingSoonDisplayDuration", comingSoonDisplayDuration, DEFAULT_COMING_SOON_DISPLAY_SECONDS);
    fields.Attribute("boardSize", boardSize);
    fields.Attribute("bingoRewardMultiplier", bingoRewardMultiplier, DEFAULT_BINGO_REWARD_MULTIPLIER);
    Lootable::DeclareField(fields, startLoot, "startLoot");
    Lootable::DeclareField(fields, endLoot, "endLoot");
    fields.Attribute("speedyBingoPointsMultiplier", speedyBingoPointsMultiplier);
    fields.Attribute("speedyBingoTimeMultiplier", speedyBingoTimeMultiplier);
    // Sorting here keeps the promise that prizeLoots runs from the lowest rank up, whatever order
    // the data uses. The sort is stable, so prizes of equal rank stay in the order of the data.
    if (fields.IsReading()) {
        fields.Require(boardSize >= 0, "a bingo board cannot have a negative size");
        std::ranges::stable_sort(prizeLoots, {}, &EventPrizeLootDescription::rank);
    }
}

Ptr<Item::BaseItem> BingoEventItemDescription::CreateItem() {
    return CreateBingoEventItem();
}

Ptr<Item::BaseItem> BingoEventItemDescription::CreateBingoEventItem() {
    return Make<BingoEventItem>(this);
}

SceneObject* BingoEventItemDescription::CreateIcon(SceneObject* parent) {
    return CreatePrefab(iconPrefab, parent);
}

std::vector<Ptr<TimeGroupDescription>> BingoEventItemDescription::GetTimeGroupDescriptions() const {
    return {times};
}

// Searches by the level field and not by position, so the entries may stand in any order; of two
// with the same level the first wins.
BingoEventLevelDescription* BingoEventItemDescription::GetLevelDescription(int level) const {
    const auto found = std::ranges::find(levels, level, &BingoEventLevelDescription::level);
    return found == levels.end() ? nullptr : found->Get();
}

// Compares with the number of entries, not with their level fields, so it relies on levels
// numbered from 1 without gaps. With five entries, level 4 is not the last, while 5 and anything
// above are.
bool BingoEventItemDescription::IsMaxLevel(int level) const {
    return level >= static_cast<int>(levels.size());
}

EventPrizeLootDescription* BingoEventItemDescription::GetPrizeLootDescription(int rank) const {
    return EventTables::PrizeOfRank(prizeLoots, rank);
}

bool BingoEventItemDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements);
}

void BingoEventBoostItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Seconds("duration", duration);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("multiplier", multiplier);
    fields.Attribute("conversionCoins", conversionCoins);
}

Ptr<Item::BaseItem> BingoEventBoostItemDescription::CreateItem() {
    return Make<BingoEventBoostItem>(this);
}

SceneObject* BingoEventBoostItemDescription::CreateIcon(SceneObject* parent) {
    return CreatePrefab(iconPrefab, parent);
}

// Gives only the extra points, to be added to the normal ones. A multiplier of 1.5 on 25 points
// gives 0.5 * 25 = 12.5, floored to 12. A multiplier of 1 adds nothing, and one below 1, such as
// the field's initial 0, gives a negative result.
int BingoEventBoostItemDescription::GetBoostPoints(int normalPoints) const {
    return static_cast<int>(std::floor((multiplier - 1) * static_cast<float>(normalPoints)));
}

int BingoEventBoostItemDescription::MaxCount() const {
    const auto* stackable = GetItemComponentDescription<StackableDescription>();
    return stackable ? stackable->maxCount : 0;
}

// A boost without a stackable component has a bound of 0, so a player who holds none of it already
// counts as full.
bool BingoEventBoostItemDescription::HasMaxCount(LocalPlayer& player) const {
    return player.GetItemCount(id) >= MaxCount();
}

void BingoEventLevelGridTemplateDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("templateDifficulty", templateDifficulty, BingoEventTemplateDifficulty::TemplateDiffStarter);
}

void BingoEventOrderDifficultyDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("difficulty", difficulty, BingoEventOrderDifficulty::Easy);
    fields.Seconds("minTime", minTime);
    fields.Seconds("maxTime", maxTime);
    fields.Attribute("maxIngredientCount", maxIngredientCount);
    fields.Attribute("maxSameTimeQueueTasksCount", maxSameTimeQueueTasksCount);
}

BingoEventOrderSettingsDescription* BingoEventOrderSettingsDescription::Instance() {
    return DescriptionDatabase::FindDescription<BingoEventOrderSettingsDescription>(
        ZarvoConstants::BINGO_EVENT_ORDER_SETTINGS_ID);
}

void BingoEventOrderSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("levels", "level", levels);
    fields.Children("orderDifficulties", "orderDifficulty", orderDifficulties);
    fields.Attribute("eventIngredientReplaceOrderChance", eventIngredientReplaceOrderChance);
    fields.Attribute("maxSameTypeOrderCount", maxSameTypeOrderCount);
    fields.Attribute("targetEventOrderCount", targetEventOrderCount);
    if (fields.IsReading()) {
        fields.Require(targetEventOrderCount >= 0 && maxSameTypeOrderCount >= 0,
                       "bingo order counts cannot be negative");
    }
}

// Null when the settings have no entry for the difficulty, so the result needs a check before use.
BingoEventOrderDifficultyDescription* BingoEventOrderSettingsDescription::GetOrderDifficultyDescription(
    BingoEventOrderDifficulty difficulty) const {
    const auto found =
        std::ranges::find(orderDifficulties, difficulty, &BingoEventOrderDifficultyDescription::difficulty);
    return found == orderDifficulties.end() ? nullptr : found->Get();
}

// There is no fallback to a neighbouring level: each level that boards are generated for needs its
// own entry, and adding levels to an event means extending this list too.
BingoEventTemplateDifficulty BingoEventOrderSettingsDescription::GetTemplateDifficulty(int level) const {
    const auto found = std::ranges::find(levels, level, &BingoEventLevelGridTemplateDescription::level);
    if (found == levels.end()) {
        throw DataError(fmt::format("the bingo order settings have no grid template for level {}", level));
    }
    return (*found)->templateDifficulty;
}

// The data holds the grid as one attribute, so gridText stands between it and the cells. Writing
// must fill the text before the attribute is declared, and reading must parse it afterwards; in
// another order, stale text would be written or parsed. On a board of size 2, "E,M,H,E" gives Easy
// and Medium in the first row, Hard and Easy in the second.
void BingoEventGridTemplateDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("difficulty", difficulty, BingoEventTemplateDifficulty::TemplateDiffStarter);
    if (!fields.IsReading()) {
        std::vector<std::string> letters;
        for (const BingoEventOrderDifficulty cell : grid) {
            letters.push_back(BingoEventOrderDifficultyStringMappings::GetBingoEventOrderDifficultyString(cell));
        }
        gridText = Join(letters, ",");
    }
    fields.Attribute("grid", gridText);
    if (fields.IsReading()) {
        // Reading into a description that already has cells replaces them; without this the new
        // cells would be appended and shift the grid's row and column positions.
        grid.clear();
        if (!gridText.empty()) {
            for (const std::string& letter : Split(gridText, ',')) {
                grid.push_back(BingoEventOrderDifficultyStringMappings::GetBingoEventOrderDifficulty(letter));
            }
        }
    }
}

BingoEventGridTemplatesDescription* BingoEventGridTemplatesDescription::Instance() {
    return DescriptionDatabase::FindDescription<BingoEventGridTemplatesDescription>(
        ZarvoConstants::BINGO_EVENT_TEMPLATES_ID);
}

void BingoEventGridTemplatesDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("bingoEventGridTemplate", templates);
}

// Each call draws anew, so two boards of the same difficulty may get the same template. The result
// points into templates, which keeps ownership.
BingoEventGridTemplateDescription* BingoEventGridTemplatesDescription::GetRandomBingoEventTemplate(
    BingoEventTemplateDifficulty difficulty) const {
    std::vector<BingoEventGridTemplateDescription*> matching;
    for (BingoEventGridTemplateDescription* candidate : templates) {
        if (candidate->difficulty == difficulty) {
            matching.push_back(candidate);
        }
    }
    // This must come before the draw, since an empty list has no index to pick. The draw counts on
    // RangeInt leaving out its upper bound: three matches have to give 0, 1 or 2.
    if (matching.empty()) {
        return nullptr;
    }
    return matching[Utils::RandomUtils::RangeInt(0, static_cast<int>(matching.size()))];
}

// Null for an id that is not among the templates, so a caller that kept an id from earlier has to
// handle its absence.
BingoEventGridTemplateDescription* BingoEventGridTemplatesDescription::GetTemplateById(int templateId) const {
    const auto found = std::ranges::find(templates, templateId, &BingoEventGridTemplateDescription::id);
    return found == templates.end() ? nullptr : found->Get();
}

void BingoEventPredefinedBoardOrderDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("ingredientId", ingredientId);
    fields.Attribute("count", count);
    fields.Attribute("isComplete", isComplete);
}

void BingoEventPredefinedBoardDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    Lootable::DeclareField(fields, startLoot, "startLoot");
    // Declared by the element name alone, as the grid templates are, whereas the levels and prizes
    // of an event also pass a name for the list.
    fields.Children("order", orders);
}
