/*
 * Creates one stretched copy of the grid prefab for each expansion the player has at the start,
 * and one more whenever an expansion is unlocked later.
 */
#include "game/world/ground/GridDisplayManager.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Fields.h"
#include "game/quests/GameEventManager.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionManager.h"

void GridDisplayManager::DeclareFields(Fields& fields) {
    fields.Add("gridPrefab", gridPrefab);
}

void GridDisplayManager::OnStarted() {
    for (ExpansionItem* expansion : ExpansionManager::Instance()->ExpansionItems()) {
        CreateGridLines(expansion);
    }
    GameEventManager::Instance()->ExpansionUnlockedEvent.Subscribe(this, &GridDisplayManager::CreateGridLines);
}

// Scale and texture tiling must match, so that the pattern repeats once per cell. Bounds of x=10,
// y=20, width=4, height=6 give position (10, 0, 20), scale (4, 1, 6) and tiling (4, 6).
void GridDisplayManager::CreateGridLines(ExpansionItem* expansion) {
    const GridRect& bounds = expansion->GetExpansionDescription().bounds;
    SceneObject* lines = Instantiate(gridPrefab, Object());
    lines->SetName(std::to_string(expansion->description->id));
    lines->SetLocalPosition({bounds.x, 0, bounds.y});
    lines->SetLocalScale({bounds.width, 1, bounds.height});
    lines->Get<Renderer>()->OwnMaterial()->SetTextureTiling(Material::kMainTexture, Vec2(bounds.Size()));
}
