/*
 * Runs two queued scenes of product mastery: a menu for a product that can level up, and a camera
 * move to a food building that shows its new look. Each action reads its subject from its
 * description, which is filled in when the action is queued. The second scene is a task spread
 * over many frames, and it ends when its menu closes.
 */
#include "game/production/products/MasteryGameActions.h"

#include "engine/scene/SceneObject.h"
#include "game/production/foodbuildings/FoodBuilding.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductLevelMenus.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/ui/menus/MenuBase.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/cameras/MoveCamera.h"

namespace {

/// Of the nearest and the farthest zoom distance together.
constexpr float kCloseUpShare = 1.0f / 7;

}  // namespace

CreateProductLevelUnlockMenuGameActionDescription::CreateProductLevelUnlockMenuGameActionDescription(
    ProductItem* productItem)
    : GameActionKindDescription(MENU_PREFAB), productItem(productItem) {}

// The base class has to run first, as it is what fills menuBase; the product can be handed over
// only once the menu exists.
void CreateProductLevelUnlockMenuGameAction::StartGameAction() {
    CreateMenuGameAction::StartGameAction();
    if (menuBase) {
        menuBase->Object()->Get<ProductLevelUnlockMenu>()->SetProductItem(
            GetDescription<CreateProductLevelUnlockMenuGameActionDescription>()->productItem);
    }
}

WorkstationLevelUpGameActionDescription::WorkstationLevelUpGameActionDescription(FoodBuilding* foodBuilding)
    : foodBuilding(foodBuilding) {}

void WorkstationLevelUpGameAction::StartGameAction() {
    if (FoodBuilding* foodBuilding = GetDescription<WorkstationLevelUpGameActionDescription>()->foodBuilding) {
        StartTask(ShowNewLook(foodBuilding));
    } else {
        // Without a building there is nothing to show, so the action completes at once instead of
        // staying open.
        OnGameActionCompleted();
    }
}

Task WorkstationLevelUpGameAction::ShowNewLook(Ref<FoodBuilding> foodBuilding) {
    // Taken before the first wait, because the menu at the end needs the component even if the
    // building has gone by then.
    const Ptr<Item::FoodBuildingComponent> component = foodBuilding->foodBuildingComponent;
    DisableInputsScriptDescription::Execute();
    const Ref<MoveCamera> camera = GameCamera::Transform()->GetInParents<MoveCamera>();
    const Vec3 position = foodBuilding->Object()->Position();
    // With zoom limits of 10 and 60 the distance is 70 / 7 = 10.
    const float distance = (camera->MinZoomDistance() + camera->MaxZoomDistance()) * kCloseUpShare;
    camera->CenterAndZoomWithSpeed(position.x, position.z, distance, SPEED, CAMERA_MOVE_MAX_DURATION);
    while (camera->IsTweening()) {
        co_await NextFrame();
    }
    // Tested again because the building may have disappeared while the camera was moving. The
    // effects start before the prefab is swapped.
    if (foodBuilding) {
        foodBuilding->GetBuilding()->ShowPlacingEffects();
        foodBuilding->RefreshBuildingPrefab();
    }
    co_await Seconds(WAIT_DURATION);

    MenuBase* menu = WorkstationLevelUpMenu::Create(*component);
    // The action stays open until the menu is disabled. Input comes back only after the menu has
    // been created, so the player can't act during the camera move or the pause.
    menu->disableEvent.Subscribe(this, &WorkstationLevelUpGameAction::OnGameActionCompleted);
    EnableInputsScriptDescription::Execute(false, false);
}
