#pragma once

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/world/ground/GameMode.h"
#include "game/world/ground/GridRect.h"

class Camera;
class GamePathFinding;
class MoveCamera;

/// Starts the viewed player's world. It carries the grid, the features' managers (see GroundManagers.h) and the current
/// game mode, gets every touch that hits no widget, and pans the camera.
class GameGround : public Component {
public:
    /// Null outside the scene "main".
    static GameGround* Instance();

    MoveCamera* GetMoveCamera() const { return moveCamera; }
    Camera* GetUICamera() const;
    /// The grid lines, which the editing modes show.
    SceneObject* Grid() const { return grid; }
    GamePathFinding& Pathfinding() const;
    const GridRect& GridBounds() const;

    // Game modes. There is one at a time, and none until the ground has started.

    /// Does nothing when the current mode already is a T, or is just being left for another.
    template <class T>
    T* StartGameMode() {
        if (!GetGameMode<T>()) {
            SwitchMode(ComponentClassOf<T>());
        }
        return GetGameMode<T>();
    }
    /// Null when the current mode is no T.
    template <class T = GameMode>
    T* GetGameMode() const {
        return As<T>(gameMode);
    }
    /// The visiting mode on a friend's world, else the playing mode.
    GameMode* StartDefaultPlayingMode();
    bool IsPlaying() const;
    bool IsEditing() const { return GetGameMode<IEditingMode>() != nullptr; }

    // Input.

    /// For the camera and the interface alike.
    void EnableInput(bool state);
    bool IsBeingDragged() const { return dragging; }
    bool IsDragEnabled() const;
    /// Keeps drags from panning while a mode needs them.
    void SetDragDisabled(bool value) { dragDisabled = value; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// The old mode's end is raised before the new one's start.
    Event<GameMode*> GameModeStartedEvent;
    Event<GameMode*> GameModeEndedEvent;

private:
    void SwitchMode(const ComponentClass& modeClass);
    void CreateBuildings();

    void OnDrag(Vec2 delta);
    void OnDragEnd();
    void ProcessDrag();
    void ForgetDragPoints();
    void ModifyDragDeltaForCameraVector(Vec3 cameraVector);

    Ref<MoveCamera> moveCamera;
    Ref<SceneObject> grid;
    Ref<GameMode> gameMode;
    bool leavingMode = false;

    bool dragging = false;
    bool dragDisabled = false;
    /// Sums over the fingers that have reported in this step.
    Vec2 dragScreenPosition;
    Vec2 prevDragScreenPosition;
    int dragPointCounts = 0;
    Vec3 dragDelta;
    std::int64_t lastDragFrame = 0;
};
