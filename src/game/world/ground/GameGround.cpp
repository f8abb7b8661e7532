/*
 * Registers itself as the run's current ground, builds the viewed player's world, then switches
 * game modes and turns drags into camera movement. OnCreated publishes the instance and adds the
 * grid and the managers, which must exist before OnStarted creates buildings and starts a mode.
 * During a drag, OnDrag gathers the fingers' reports, ProcessDrag moves the camera by their
 * average, and OnDragEnd hands the last step over as momentum. The three share the point sums,
 * their count and dragDelta, all cleared when the drag ends.
 */
#include "game/world/ground/GameGround.h"

#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Shield.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Pointers.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GroundManagers.h"
#include "game/world/ground/PlayingModes.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/paths/GamePathFinding.h"

namespace {

// The share of an outward drag that is kept once the camera is out of bounds.
constexpr float OUT_OF_BOUNDS_SPEED = 0.3f;
constexpr float kFadeInSeconds = 1;
/// A finger that rests for longer before it is lifted flings nothing.
constexpr int kFlingFrames = 3;

struct CurrentGround {
    Ref<GameGround> ground;
};

}  // namespace

GameGround* GameGround::Instance() {
    return PerRun<CurrentGround>().ground;
}

void GameGround::DeclareFields(Fields& fields) {
    fields.Add("moveCamera", moveCamera);
    fields.Add("grid", grid);
    fields.Operation("OnDrag", &GameGround::OnDrag);
    fields.Operation("OnDragEnd", &GameGround::OnDragEnd);
}

// The instance is set before anything is added, so components can find the ground while they are
// created, and the grid is there before the managers.
void GameGround::OnCreated() {
    PerRun<CurrentGround>().ground = this;
    Pointers::SetFallThrough(Object());
    KeyboardShortcutSettings::SetDisableKeyboardShortcuts(false);
    Object()->Add<GameGrid>();
    GroundManagers::AddAllTo(*Object());
    if (SocialPlatformManager* platform = SocialPlatformManager::Default()) {
        for (const Ptr<LeaderboardDescription>& leaderboard : platform->Leaderboards()) {
            leaderboard->CreateScoreSubmitter(*Object());
        }
    }
}

void GameGround::OnStarted() {
    CreateBuildings();
    // The path finder still holds the links of the world that was shown before.
    Pathfinding().Invalidate();
    StartDefaultPlayingMode();
    ScreenFade::Show(Color(0, 0, 0), kFadeInSeconds, false);
}

void GameGround::OnDestroyed() {
    // Another ground may have registered itself before this one goes, and its entries must stay.
    if (Instance() == this) {
        PerRun<CurrentGround>().ground = nullptr;
    }
    if (Pointers::FallThrough() == Object()) {
        Pointers::SetFallThrough(nullptr);
    }
}

void GameGround::CreateBuildings() {
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (!player) {
        return;
    }
    const int layoutId = LayoutManager::Instance()->ActiveLayoutId();
    for (Item::BuildingItem* item : player->FindAllItemsWithType<Item::BuildingItem>()) {
        if (item->IsVisibleInLayout(layoutId)) {
            item->CreateBuildingOnMap(false, layoutId);
        }
    }
}

Camera* GameGround::GetUICamera() const {
    return MainController::GetUICamera();
}

GamePathFinding& GameGround::Pathfinding() const {
    return GamePathFinding::Instance();
}

const GridRect& GameGround::GridBounds() const {
    return GameGrid::GetBounds();
}

// While OnExitMode and the ended event run, gameMode still names the old mode, and leavingMode
// turns away any switch they ask for, which would otherwise leave the same mode twice.
void GameGround::SwitchMode(const ComponentClass& modeClass) {
    if (leavingMode) {
        return;
    }
    if (GameMode* oldMode = gameMode) {
        leavingMode = true;
        Shielded("leaving a game mode", Object(), [&] { oldMode->OnExitMode(); });
        Shielded("leaving a game mode", Object(), [&] { GameModeEndedEvent.Fire(oldMode); });
        leavingMode = false;
        // One that has not started yet must not start now.
        oldMode->SetEnabled(false);
        Destroy(oldMode);
        gameMode = nullptr;
    }
    // Set before the event fires, so listeners already find the new mode through GetGameMode.
    gameMode = As<GameMode>(Object()->Add(modeClass));
    GameModeStartedEvent.Fire(gameMode);
}

GameMode* GameGround::StartDefaultPlayingMode() {
    if (MainController::IsVisitingFriend()) {
        return StartGameMode<VisitingMode>();
    }
    return StartGameMode<PlayingMode>();
}

bool GameGround::IsPlaying() const {
    return GetGameMode<PlayingMode>() != nullptr;
}

void GameGround::EnableInput(bool state) {
    moveCamera->userInputEnabled = state;
    if (UIController* controller = UIController::Instance()) {
        controller->SetInputBlock(!state);
    }
}

bool GameGround::IsDragEnabled() const {
    return moveCamera && moveCamera->IsEnabled() && moveCamera->userInputEnabled && !dragDisabled;
}

// With touch, the camera moves only when as many reports have come in as there are fingers. Two
// fingers now at (100, 200) and (300, 200), each moved by (10, 0), average to (200, 200) now and
// (190, 200) before, so they pan like one finger midway.
void GameGround::OnDrag(Vec2 delta) {
    if (!IsDragEnabled()) {
        return;
    }
    const Vec2 position = Pointers::Current().position;
    dragScreenPosition += position;
    prevDragScreenPosition += position - delta;
    ++dragPointCounts;
    if (Input::UsesTouch() && dragPointCounts < std::ssize(Input::Touches())) {
        return;
    }
    dragScreenPosition /= dragPointCounts;
    prevDragScreenPosition /= dragPointCounts;
    ProcessDrag();
}

void GameGround::ProcessDrag() {
    moveCamera->CancelTween();
    const std::optional<Vec3> from = GameCamera::GetScreenPositionOnGround(prevDragScreenPosition);
    const std::optional<Vec3> to = GameCamera::GetScreenPositionOnGround(dragScreenPosition);
    if (from && to) {
        SceneObject* camera = moveCamera->Object();
        // Opposite to the finger, so the ground stays under it: a finger going from x = 5 to x = 7
        // moves the camera by -2.
        dragDelta = *from - *to;
        dragDelta.y = 0;
        // A positive component means the drag leads further out along that axis. Only then is it
        // slowed, so the way back runs at full speed.
        const Vec2 outwards = moveCamera->OutOfBoundsOffset() * (prevDragScreenPosition - dragScreenPosition);
        if (outwards.x > 0) {
            ModifyDragDeltaForCameraVector(camera->Right());
        }
        if (outwards.y > 0) {
            ModifyDragDeltaForCameraVector(camera->Forward());
        }
        camera->SetPosition(camera->Position() + dragDelta);
    }
    moveCamera->momentumSpeed = {};
    lastDragFrame = Frame::Number();
    ForgetDragPoints();
    dragging = true;
}

// Weakens only the part of dragDelta along the flattened vector and leaves the part across it. A
// part of 10 becomes 10 - 10 * 0.7 = 3.
void GameGround::ModifyDragDeltaForCameraVector(Vec3 cameraVector) {
    const Vec3 axis = Normalized(Vec3(cameraVector.x, 0, cameraVector.z));
    dragDelta -= axis * glm::dot(dragDelta, axis) * (1 - OUT_OF_BOUNDS_SPEED);
}

void GameGround::ForgetDragPoints() {
    dragScreenPosition = {};
    prevDragScreenPosition = {};
    dragPointCounts = 0;
}

void GameGround::OnDragEnd() {
    // A lift with several fingers in the list stops the camera. Otherwise a last drag in frame 100
    // still flings at frame 103, but not at 104.
    if (Input::UsesTouch() && Input::Touches().size() != 1) {
        moveCamera->momentumSpeed = {};
    } else if (IsDragEnabled() && Frame::Number() - lastDragFrame <= kFlingFrames) {
        // Not while the camera is taken from the player: a finger that lifts then would carry it off its way.
        moveCamera->momentumSpeed = dragDelta;
    }
    dragDelta = {};
    ForgetDragPoints();
    dragging = false;
}
