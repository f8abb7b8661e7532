/*
 * Works out what a level brings, as a list of entries for the level-up menu. At puts land,
 * workstations and ingredients into the list directly, while premium buildings and decorations are
 * gathered in two tallies, each of which becomes at most one entry. The tallies are turned into
 * entries last, because whether they fit depends on how many entries came before. A shared test,
 * IsNewAt, decides for all sorts whether a requirement names exactly this level.
 */
#include "game/ui/levelup/LevelUnlocks.h"

#include <algorithm>
#include <utility>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/world/buildings/BuildingItemDatabase.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

namespace LevelUnlocks {
namespace {

/// The unlocks of one sort, of which only the dearest is shown.
struct Tally {
    // The comparison is strict, so among equally dear items the first one added stays.
    void Add(ItemDescription& item) {
        ++count;
        if (!dearest || Price(item) > Price(*dearest)) {
            dearest = &item;
        }
    }
    // Pairs compare by cash first and by coins only on a tie: an item of 5 cash and 0 coins beats
    // one of 0 cash and 900 coins.
    static std::pair<int, int> Price(const ItemDescription& item) { return {item.GetCashCost(), item.GetCoinCost()}; }

    ItemDescription* dearest = nullptr;
    int count = 0;
};

// Asks for equality, not for having reached the level: a requirement of level 7 is new at 7 and no
// longer at 8. Things without requirements, or without a level among them, are never new.
bool IsNewAt(int level, const Requirements::RequirementGroup* requirements) {
    if (!requirements) {
        return false;
    }
    const auto* needed = requirements->FindRequirement<Requirements::PlayerLevelRequirement>();
    if (const auto* counted = requirements->FindRequirement<Requirements::ItemCountBasedRequirement>();
        counted && !needed) {
        // A level held inside a count-based requirement is used only when the group has no level
        // requirement of its own.
        needed = counted->GetFirstPlayerLevelRequirement();
    }
    return needed && needed->level == level;
}

// All four conditions must hold, so a matching level isn't enough for an item that can't be bought
// or isn't on offer at the given time.
bool IsUnlockedAt(int level, DateTime now, const ShopItemDescription& item) {
    return item.itemTypeTag == ItemTypeTag::Limited && item.IsPurchasable() && item.IsAvailableNow(now) &&
           IsNewAt(level, item.GetRequirements());
}

// Answers only yes or no, so several expansions that open at one level still make a single entry.
bool BringsNewLand(int level) {
    const ExpansionManager* land = ExpansionManager::Instance();
    return land && std::ranges::any_of(land->ExpansionDescriptions(), [level](const ExpansionDescription* expansion) {
               return IsNewAt(level, expansion->unlockRequirements);
           });
}

// Keeps higher functional levels of a building from counting as new buildings. One without a
// functional description fails as well.
bool IsFirstFunctionalLevel(const BuildingItemDescription& building) {
    const auto* functional = building.GetItemComponentDescription<FunctionalBuildingDescription>();
    return functional && functional->level <= 1;
}

/// They count as decor, but one is shown only for want of another.
template <class Surface>
void AddSurfaces(int level, DateTime now, Tally& decor) {
    for (Surface* surface : DescriptionDatabase::FindDescriptions<Surface>()) {
        if (IsUnlockedAt(level, now, *surface)) {
            ++decor.count;
            // Prices aren't compared here: the first surface fills an empty place and later ones
            // only raise the count. One decoration and two floors give a count of 3 with the
            // decoration's icon.
            decor.dearest = decor.dearest ? decor.dearest : surface;
        }
    }
}

// Ingredients are tested by kind, by their level-up flag and by level, but not against the date.
void AddIngredients(int level, std::vector<LevelUnlock>& unlocks) {
    for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        const bool isFood = ingredient->IsProduct() || ingredient->IsSocialProduct() || ingredient->IsRawIngredient();
        if (isFood && ingredient->IsShownInLevelUp() && IsNewAt(level, ingredient->requirements)) {
            unlocks.push_back({.item = ingredient, .nameId = ingredient->Name()});
        }
    }
}

LevelUnlock PremiumUnlock(const Tally& premium) {
    // A lone building gets 0, the value that LevelUnlock uses for an entry standing for itself;
    // two give 2.
    return {.item = premium.dearest, .nameId = premium.dearest->Name(), .count = premium.count > 1 ? premium.count : 0};
}

// One decoration gets the single text with its own name as tooltip. Three get the text
// "LevelUpNewDecorMultiple", the tooltip "LevelUpNewDecorToolTip" and a count of 3. The caller
// makes sure that the tally isn't empty.
LevelUnlock DecorUnlock(const Tally& decor) {
    if (decor.count == 1) {
        return {.item = decor.dearest, .nameId = std::string(NEW_DECOR), .toolTipId = decor.dearest->Name()};
    }
    return {.item = decor.dearest,
            .nameId = std::string(NEW_DECOR) + std::string(MULTIPLE_SUFFIX),
            .toolTipId = std::string(NEW_DECOR) + std::string(TOOLTIP_SUFFIX),
            .count = decor.count};
}

}  // namespace

std::vector<LevelUnlock> At(int level, DateTime now) {
    std::vector<LevelUnlock> unlocks;
    if (BringsNewLand(level)) {
        unlocks.push_back({.nameId = std::string(NEW_EXPANSION),
                           .toolTipId = std::string(NEW_EXPANSION) + std::string(TOOLTIP_SUFFIX)});
    }

    Tally premium;
    Tally decor;
    for (BuildingItemDescription* building : BuildingItemDatabase::Instance().BuildingItemDescriptions()) {
        if (!IsUnlockedAt(level, now, *building)) {
            continue;
        }
        // Workstations get an entry each, and one without a name is left out.
        if (building->category == ItemCategory::Workstation) {
            if (!building->Name().empty()) {
                unlocks.push_back({.item = building, .nameId = building->Name()});
            }
        } else if (building->category != ItemCategory::Premium) {
            decor.Add(*building);
        } else if (IsFirstFunctionalLevel(*building)) {
            // A premium building that fails the test for its first level is dropped altogether; it
            // doesn't fall back to the decorations.
            premium.Add(*building);
        }
    }
    // The surfaces must follow the buildings, since a surface takes the icon only if no building
    // has taken it.
    AddSurfaces<FloorTileItemDescription>(level, now, decor);
    AddSurfaces<WallpaperItemDescription>(level, now, decor);
    AddIngredients(level, unlocks);

    // Only these two entries yield to the limit; the ones before are kept however many they are.
    // With five so far, the premium entry becomes the sixth and the decorations are left out; with
    // six, both are.
    if (premium.dearest && unlocks.size() < MAX_LEVELUP_ENTRIES) {
        unlocks.push_back(PremiumUnlock(premium));
    }
    if (decor.dearest && unlocks.size() < MAX_LEVELUP_ENTRIES) {
        unlocks.push_back(DecorUnlock(decor));
    }
    return unlocks;
}

}  // namespace LevelUnlocks
