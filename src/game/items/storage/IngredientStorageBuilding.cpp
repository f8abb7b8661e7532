/*
 * Ties a building in the world to an ingredient storage: it shows the prefab for the storage's
 * level, opens its menu and plays its upgrade. The description creates a component that looks up
 * the storage, and the component adds a local or visiting behaviour to the scene object and links
 * itself to it. TryUpgrade lets the storage pay and grant, then starts a task that moves the
 * camera, swaps the prefab and shows the rewards.
 */
#include "game/items/storage/IngredientStorageBuilding.h"

#include <utility>

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemDescription.h"
#include "game/items/menus/StorageLinks.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

void IngredientStorageBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("ingredientStorageId", ingredientStorageId);
}

Ptr<Item::ItemComponent> IngredientStorageBuildingDescription::CreateComponent() {
    return Make<IngredientStorageBuildingComponent>(this);
}

IngredientStorageBuildingComponent::IngredientStorageBuildingComponent(
    IngredientStorageBuildingDescription* description)
    : BuildingItemComponent(description), ingredientStorageId(description->ingredientStorageId) {}

Item::IngredientStorage* IngredientStorageBuildingComponent::GetIngredientStorage() {
    // The storage is looked up once and kept. Without an owner the result is null, and a later
    // call tries again.
    if (!ingredientStorage && Owner()) {
        ingredientStorage = Item::IngredientStorage::FindStorage(*Owner(), ingredientStorageId);
    }
    return ingredientStorage;
}

Component* IngredientStorageBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    IngredientStorageBuilding* behaviour = nullptr;
    if (IsOnOwnWorld()) {
        behaviour = object->Add<IngredientStorageBuildingLocal>();
    } else {
        behaviour = object->Add<IngredientStorageBuildingVisit>();
    }
    // The behaviour reaches its storage only through this link, and GetIngredientStorage gives
    // null until it is set.
    behaviour->ingredientStorageBuildingComponent = this;
    return behaviour;
}

Item::IngredientStorage* IngredientStorageBuilding::GetIngredientStorage() const {
    return ingredientStorageBuildingComponent ? ingredientStorageBuildingComponent->GetIngredientStorage() : nullptr;
}

void IngredientStorageBuilding::RefreshBuildingPrefab() {
    const Item::IngredientStorage* storage = GetIngredientStorage();
    const std::string prefab = storage ? storage->GetBuildingPrefab() : "";
    // With no storage or no prefab named for the level, the building keeps its present look.
    if (!prefab.empty()) {
        GetBuilding()->SetBuildingPrefab(prefab);
    }
}

IngredientStorageBuildingLocal* IngredientStorageBuildingLocal::FindIngredientStorageBuilding(
    const Item::IngredientStorage* storage) {
    const BuildingManager* buildings = BuildingManager::Instance();
    if (!buildings) {
        return nullptr;
    }
    const auto found = buildings->FindBuildingComponents<IngredientStorageBuildingLocal>(
        [storage](auto& building) { return building.IngredientStorageId() == storage->description->id; });
    return found.empty() ? nullptr : found.front();
}

void IngredientStorageBuildingLocal::OnStarted() {
    if (LoadOnStart()) {
        RefreshBuildingPrefab();
    }
}

bool IngredientStorageBuildingLocal::ProcessClick() {
    if (!GetBuilding()->IsOwnedByCurrentlyViewedPlayer()) {
        return false;
    }
    ToolTipOpenStorageMenu::ShowMenuOf(GetIngredientStorage());
    return true;
}

bool IngredientStorageBuildingLocal::TryUpgrade(DateTime now, LootRewards& rewards) {
    Item::IngredientStorage* storage = GetIngredientStorage();
    if (!storage || !storage->TryToUpgrade(now, rewards)) {
        return false;
    }
    // Rewards collect in a member because a second upgrade stops the animation of the first,
    // perhaps before it showed anything. If 2 pieces are still waiting and the second upgrade
    // grants 3, the new animation shows all 5.
    rewardsToShow.insert(rewardsToShow.end(), rewards.begin(), rewards.end());
    // Stopping has to come before the start, or it would end the new animation as well.
    StopAllTasks();
    StartTask(PlayUpgradeAnimation());
    return true;
}

Task IngredientStorageBuildingLocal::PlayUpgradeAnimation() {
    const Vec3 position = Object()->Position();
    const float moveSeconds = GameGround::Instance()->GetMoveCamera()->CenterAndZoomWithSpeed(
        position.x, position.z, UPGRADE_CAMERA_ZOOM_DISTANCE, UPGRADE_CAMERA_FOCUS_SPEED,
        UPGRADE_CAMERA_FOCUS_MAX_TIME);
    // Waits for the camera move, so the new prefab, the effect and the bounce appear once the
    // building is in view.
    co_await Seconds(moveSeconds);
    RefreshBuildingPrefab();
    GetBuilding()->CreateEffect(UPGRADE_EFFECT);
    Utils::SceneObjectUtils::Bounce(Object());
    if (!rewardsToShow.empty()) {
        // The list is emptied as it is handed over, so the next upgrade does not show these
        // rewards again. The rewardlets then apply them.
        Rewardlet::CreateFromRewards(std::exchange(rewardsToShow, {}), Object());
    }
}
