/*
 * Divides the plots of land into owned ones, whose cells are unlocked on the grid, and ones for
 * sale, which get an ExpansionArea. OnCreated() collects the descriptions and the owned items,
 * which OnStarted() and the adjacency tests then use. Areas are created over several frames, and
 * each either opens at once or is watched until its requirements are met. When land is bought,
 * OnExpansionAdded() removes its area, unlocks the cells and opens the neighbouring plots.
 */
#include "game/world/expansions/ExpansionManager.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionRequirementCheckers.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/SeasonDescription.h"
#include "game/world/ground/WorldManager.h"
#include "game/world/paths/GamePathFinding.h"

namespace {

// The active season can bring its own template; an empty name falls back to the default season's.
const std::string& AreaTemplateName() {
    const WorldManager* world = WorldManager::Instance();
    const std::string& name = world->ActiveSeason()->expansionPrefab;
    return name.empty() ? world->DefaultSeason()->expansionPrefab : name;
}

}  // namespace

void ExpansionManager::OnCreated() {
    RegisterInstance();
    expansionDescriptions = DescriptionDatabase::FindDescriptions<ExpansionDescription>();
    RefreshExpansionItems();
}

// With no viewed player the previous list is kept.
void ExpansionManager::RefreshExpansionItems() {
    if (const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer()) {
        const std::vector<ExpansionItem*> owned = player->FindAllItemsWithType<ExpansionItem>();
        expansionItems.assign(owned.begin(), owned.end());
    }
}

void ExpansionManager::OnStarted() {
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    std::vector<Ptr<ExpansionDescription>> forSale;
    for (ExpansionDescription* expansion : expansionDescriptions) {
        // Without a player, all land counts as for sale. Owned cells are unlocked within this
        // loop, before the first area is created.
        if (player && OwnsExpansion(*player, *expansion)) {
            GameGrid::SetUnlocked(expansion->bounds, true);
        } else {
            forSale.emplace_back(expansion);
        }
    }
    StartTask(CreateExpansionAreas(forSale));
}

// Takes the list by value because the task goes on after OnStarted() has returned and its local
// list is gone. One area is made per frame, so 30 plots take 30 frames. On a visit to a friend the
// areas are created but neither opened nor watched, so they stay locked.
Task ExpansionManager::CreateExpansionAreas(std::vector<Ptr<ExpansionDescription>> expansions) {
    for (ExpansionDescription* expansion : expansions) {
        ExpansionArea* area = CreateExpansionArea(*expansion);
        if (area && !MainController::IsVisitingFriend()) {
            ActivateOrWatch(*area);
        }
        co_await NextFrame();
    }
}

ExpansionArea* ExpansionManager::CreateExpansionArea(ExpansionDescription& expansion) {
    auto* area = Utils::SceneObjectUtils::InstantiateSceneObjectByType<ExpansionArea>(AreaTemplateName(), Object());
    if (area) {
        area->Object()->SetName(expansion.GetUniqueName());
        // The item is made just for this area, which keeps it in its own pointer; it is not the
        // player's.
        area->SetExpansionItem(*expansion.CreateExpansionItem());
        expansionAreas.emplace_back(area);
    }
    return area;
}

// The two checks are independent. Land whose appear requirements are met and which touches owned
// land, but which lacks the needed level, shows its locked sign and answers a click with the info
// badge.
void ExpansionManager::ActivateOrWatch(ExpansionArea& area) {
    const ExpansionDescription& expansion = area.GetExpansionDescription();
    if (expansion.AreAppearRequirementsSatisfied()) {
        ActivateThroughAdjacency(area);
    } else {
        Object()->Add<ExpansionAppearRequirementChecker>()->Watch(area, *expansion.appearRequirements);
    }
    if (expansion.AreUnlockRequirementsSatisfied()) {
        area.UnlockSign();
    } else {
        Object()->Add<ExpansionUnlockRequirementChecker>()->Watch(area, *expansion.unlockRequirements);
    }
}

// Compares with expansionItems, so that list must be up to date. Land without an owned neighbour
// stays locked here, and gets its chance when an adjacent plot is bought.
void ExpansionManager::ActivateThroughAdjacency(ExpansionArea& area) const {
    const GridRect& bounds = area.GetExpansionDescription().bounds;
    if (std::ranges::any_of(expansionItems, [&](const ExpansionItem* owned) {
            return owned->GetExpansionDescription().bounds.IsAdjacentTo(bounds);
        })) {
        area.Unlock();
    }
}

ExpansionArea* ExpansionManager::FindExpansionArea(const ExpansionDescription& expansion) const {
    for (ExpansionArea* area : expansionAreas) {
        // Entries can be null, and plots are matched by id, not by address.
        if (area && area->GetExpansionDescription().id == expansion.id) {
            return area;
        }
    }
    return nullptr;
}

bool ExpansionManager::OwnsExpansion(const LocalPlayer& player, const ExpansionDescription& expansion) {
    return player.FindItem(expansion.id) != nullptr;
}

bool ExpansionManager::CanBuyExpansion(LocalPlayer& player) const {
    return std::ranges::any_of(expansionDescriptions, [&](const ExpansionDescription* expansion) {
        // The price is looked at only for land that is not owned and whose unlock requirements are
        // met.
        return !OwnsExpansion(player, *expansion) && expansion->AreUnlockRequirementsSatisfied() &&
               player.CanAffordItem(expansion);
    });
}

// Two opposite corners are enough for each rectangle, with the grid's y as the world's z. The
// result is one box around all owned land, so it also spans plots in between that are not owned.
Bounds ExpansionManager::GetUnlockedBounds() const {
    Bounds box;
    for (const ExpansionItem* owned : expansionItems) {
        const GridRect& land = owned->GetExpansionDescription().bounds;
        box.Include(Vec3(land.x, 0, land.y));
        box.Include(Vec3(land.XMax(), 0, land.YMax()));
    }
    return box;
}

void ExpansionManager::OnExpansionAdded(ExpansionItem& expansionItem) {
    // Reads the list back from the player, so the item must already be among his when this is
    // called.
    RefreshExpansionItems();
    const ExpansionDescription& bought = expansionItem.GetExpansionDescription();
    if (ExpansionArea* area = FindExpansionArea(bought)) {
        // Dropped from the list before the area destroys itself, so that the pass over the
        // neighbours below does not meet it.
        std::erase_if(expansionAreas, [=](const ExpansionArea* other) { return other == area; });
        area->OnPurchasedByPlayer();
    }
    // Comes before the paths are invalidated, so that links worked out afterwards find the cells
    // unlocked.
    GameGrid::SetUnlocked(bought.bounds, true);
    // The links along the old border would keep actors out of the new land.
    GamePathFinding::Instance().InvalidateBounds(bought.bounds.Grown(1));
    CreateAdjacentExpansionAreas(bought);
    // Sent last, when the grid, the paths and the neighbouring areas are already up to date.
    GameEventManager::Instance()->NotifyExpansionUnlocked(&expansionItem);
}

// Creates nothing: the areas exist already, and those that touch the bought land are unlocked.
// Unlocking one that is open already changes nothing.
void ExpansionManager::CreateAdjacentExpansionAreas(const ExpansionDescription& bought) {
    for (ExpansionArea* area : expansionAreas) {
        if (area && area->GetExpansionDescription().bounds.IsAdjacentTo(bought.bounds)) {
            area->Unlock();
        }
    }
}
