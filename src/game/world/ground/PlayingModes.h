#pragma once

#include <string_view>

#include "game/world/ground/GameMode.h"

class Building;

/// A mode that offers each tap to the objects under it, nearest first, as "OnClickThrough", until one takes it.
class ClickThroughMode : public GameMode {
public:
    void DeclareFields(Fields& fields) override;

protected:
    virtual void OnPress(bool down);
    virtual void OnDrag();
    virtual void OnClick();

private:
    bool dragged = false;
};

/// The player's own world. Holding a building starts to edit it.
class PlayingMode : public ClickThroughMode {
public:
    static constexpr std::string_view MODE_NAME = "PlayingMode";
    static constexpr float EDIT_BUILDING_ARROW_PRESS_TIME = 0.4f;
    static constexpr float EDIT_BUILDING_START_PRESS_TIME = 1.5f;

    void OnCreated() override;
    void OnStarted() override;
    void OnExitMode() override;

private:
    void OnPress(bool down) override;
    void OnDrag() override;
    void OnClick() override;

    Task CountDownToEditing(Ref<Building> building);
    void StopCountdown();
    void RemoveArrow();

    bool isStarted = false;
    TaskHandle countdown;
    Ref<SceneObject> editBuildingArrow;
};

/// A friend's world.
class VisitingMode : public ClickThroughMode {
public:
    static constexpr std::string_view MODE_NAME_HIDE_GROUP = "VisitingModeHide";
    static constexpr std::string_view MODE_NAME_SHOW_GROUP = "VisitingModeShow";

    void OnCreated() override;
    void OnExitMode() override;
};

/// Clears the screen for a photo, and lets the camera go further out.
class PhotoMode : public GameMode {
public:
    void OnCreated() override;
    void OnExitMode() override;

private:
    int prevMaxCameraZoomSteps = 0;
};
