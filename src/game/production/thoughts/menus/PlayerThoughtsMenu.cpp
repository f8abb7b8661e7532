/*
 * Opens the thoughts menu of the player's avatar with a camera move, and handles the taps and
 * buttons around it. Show hands the avatar's slots to the base menu, and then either activates at
 * once or leaves that to FocusAndActivate, which waits for the camera. When the menu is disabled,
 * the camera is sent back to its default zoom. The smaller classes at the end close this menu or
 * lead to others.
 */
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Pointers.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/items/storage/StorageTargets.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

constexpr const char* kPurchaseInfoMenuTemplate = "UI/Menu/ThoughtPurchaseInfoMenu";
// Where the avatar should appear on screen while the menu is open; FocusOnAvatar shifts the camera
// to achieve it.
const Vec2 kAvatarViewportPoint{0.5f, 0.45f};

// The hit object may be a part of the actor, so the actor is searched for among its parents. Other
// actors do not count, as they lack the avatar component.
bool IsPlayerAvatar(const RayHit& hit) {
    const auto* actor = hit.object->GetInParents<GameActor>();
    return actor && actor->GetGameActorItem()->FindComponent<PlayerAvatarComponent>();
}

}  // namespace

void PlayerThoughtsMenu::DeclareFields(Fields& fields) {
    ThoughtsMenu::DeclareFields(fields);
    fields.Add("storageTarget", storageTarget);
    fields.Add("focusTime", focusTime);
    fields.Add("focusZoomDistance", focusZoomDistance);
    fields.Operation("OnCustomizeButtonClick", &PlayerThoughtsMenu::OnCustomizeButtonClick);
}

// An actor without thought slots shows nothing at all.
void PlayerThoughtsMenu::Show(GameActor* actor, ThoughtDescription* thoughtToPointAt) {
    ThoughtSlotsItem* slots = AvatarThoughts::SlotsOf(actor);
    if (!slots) {
        return;
    }
    ThoughtsMenu::Show(actor, slots, thoughtToPointAt);
    // During a script the menu opens at once, and the camera, the input block and the action queue
    // are left alone.
    if (const ScriptManager* scripts = ScriptManager::Instance(); scripts && scripts->IsPlayingScript()) {
        GetMenuBase()->Activate();
        return;
    }
    // This menu is still hidden, and so cannot run the task itself.
    UIController::Instance()->StartTask(FocusAndActivate());
}

// Input is blocked and game actions are paused for as long as the camera moves. Both must be
// undone before this ends, so an early exit added in between would leave the game blocked.
Task PlayerThoughtsMenu::FocusAndActivate() {
    UIController::Instance()->SetInputBlock(true);
    GameActionQueue::Instance()->SetPaused(true);
    FocusOnAvatar(focusZoomDistance);
    // The camera move is given the same time, so changing `focusTime` keeps the two together.
    co_await Seconds(focusTime);
    UIController::Instance()->SetInputBlock(false);
    GameActionQueue::Instance()->SetPaused(false);
    GetMenuBase()->Activate();
}

// Does nothing when the game is not being played, or when there is no ground or actor to focus on.
void PlayerThoughtsMenu::FocusOnAvatar(float zoomDistance) {
    if (!MainController::IsPlaying() || !GameGround::Instance() || !gameActor) {
        return;
    }
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    // Subtracting the offset puts the avatar at the chosen viewport point. If it stands at (10,
    // 20) and the offset is (0, -2), the camera is centred on (10, 22).
    const Vec2 point = GameActor::GetActorPosition2DFromGridPosition(gameActor->GetGridPosition()) -
                       camera->GetPositionOffsetAtViewportPoint(kAvatarViewportPoint);
    camera->CenterZoomRotate(point.x, point.y, zoomDistance, std::nullopt, std::nullopt, focusTime);
}

// Keeps the avatar in focus and changes only the distance, from `focusZoomDistance`, 15 unless the
// template sets another, to 40.
void PlayerThoughtsMenu::OnThoughtsMenuDisable() {
    FocusOnAvatar(DEFAULT_ZOOM_DISTANCE);
}

void PlayerThoughtsMenu::OnCustomizeButtonClick() {
    GetMenuBase()->Deactivate();
    AvatarShopMenu::Create(gameActor, nullptr);
}

// The fly targets are set before the base class gets the rewards, so that it already finds them in
// place.
void PlayerThoughtsMenu::OnThoughtCollected(ThoughtSlotEntry* entry, const LootRewards& rewards) {
    for (LootReward* reward : rewards) {
        auto* items = As<LootItemReward>(reward);
        const auto* ingredient = items ? As<IngredientItemDescription>(items->itemDescription) : nullptr;
        // Only ingredients of the raw storage are redirected to the menu's storage target. Other
        // rewards, such as those from quests, keep the target they have.
        if (ingredient && ingredient->storageId == ZarvoConstants::RAW_STORAGE_ID) {
            items->flyTarget = storageTarget->Object();
        }
    }
    ThoughtsMenu::OnThoughtCollected(entry, rewards);
}

// Looks at everything under the pointer and not just the nearest hit, so the avatar counts even
// behind another object. Without a main camera nothing can be hit, and the tap closes the menu.
void ThoughtsMenuBackground::OnClick() {
    const Camera* camera = Camera::Main();
    if (!camera || std::ranges::none_of(Physics::AllHits(camera->RayThroughScreen(Pointers::Current().position)),
                                        IsPlayerAvatar)) {
        CloseMenuBackgroundLayer::OnClick();
    }
}

void GoToMemoryStorage::DeclareFields(Fields& fields) {
    fields.Add("previousMenu", previousMenu);
    fields.Operation("OnClick", &GoToMemoryStorage::OnClick);
}

void GoToMemoryStorage::OnClick() {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    Menus::inventoryMenu->Show(Item::IngredientStorage::FindStorage(player, ZarvoConstants::RAW_STORAGE_ID),
                               previousMenu);
}

void CreateThoughtPurchaseInfoMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &CreateThoughtPurchaseInfoMenuButton::OnClick);
}

// Its own menu is deactivated first, so that the two are not active together.
void CreateThoughtPurchaseInfoMenuButton::OnClick() {
    GetMenuBase()->Deactivate();
    UIController::Instance()->CreateMenu(kPurchaseInfoMenuTemplate);
}
