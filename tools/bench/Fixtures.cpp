/*
 * Gives the benchmarks their common ground: game data, a new player, an interface, a map and
 * buildings. The pieces are independent calls, but MakeBuilding looks up descriptions, so the game
 * data has to be read before it or PlantFlowerBeds is used.
 */
#include "tools/bench/Fixtures.h"

#include "engine/net/Transfer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/journal/ValidationManager.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr int kFlowerBed = 250001;

/// The bench measures this machine alone: what would go to another fails at once, as the game does offline.
[[maybe_unused]] const bool kKeepsToThisMachine = [] {
    Transfer::KeepToThisMachine();
    return true;
}();

}  // namespace

void ReadGameData(const std::string& balance) {
    DynamicDescriptionManager::ReadBalanceFile(balance);
}

Ptr<LocalPlayer> StartNewPlayer(Journal journal) {
    const auto player = Make<LocalPlayer>();
    MainController* shell = MainController::CreateWithoutStartUp();
    shell->SetLocalPlayer(player);
    // The journal is added before ResetDefault, so it is already in place while the player's
    // starting state is set.
    if (journal == Journal::Kept) {
        shell->Object()->Add<ValidationManager>();
    }
    player->ResetDefault();
    return player;
}

UIController& StartInterfaceWithoutHud() {
    Templates::Define("Bench/Interface", "<object from='UI/MainInterface'><object name='Hud' remove='true'/></object>");
    return *Instantiate<UIController>("Bench/Interface");
}

SceneObject* StartGround() {
    SceneObject* ground = SceneObject::Create("Ground");
    ground->Add<GameGrid>();
    ground->Add<BuildingManager>();
    return ground;
}

Ptr<Item::BuildingItem> MakeBuilding(int kind, GridPosition cell) {
    const Ptr<Item::BuildingItem> item =
        DescriptionDatabase::FindDescription<BuildingItemDescription>(kind)->CreateBuildingItem();
    item->SetDefaultLayout(cell, BuildingFacing::LEFT);
    return item;
}

// Adds one bed per cell to the player's items; a rectangle of 10 by 10 cells gives 100 beds.
void PlantFlowerBeds(LocalPlayer& player, GridRect cells) {
    for (const GridPosition cell : cells.GetGridPositions()) {
        player.AddItem(MakeBuilding(kFlowerBed, cell));
    }
}
