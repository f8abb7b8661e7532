#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Handles.h"
#include "engine/base/Math.h"

class EditingBoundaryLines;
class SceneObject;

/// What every editing mode puts around the world, and takes away again when it ends.
class EditingFrame {
public:
    static constexpr std::string_view kRedBorder = "UI/Editing/ScreenBorderRed";

    /// For the mode's creation.
    void HideHud(std::string_view group);
    /// For its start: grid lines, the edge of the player's land and a border round the screen, but no badges.
    void Show(std::string_view borderTemplate);
    /// For the start of a mode that is played on a plan. The camera cannot be turned meanwhile.
    void LookStraightDown();
    /// Undoes whichever of these was done, and lets the camera be panned and the game actions run again.
    void Remove();

    static void PauseGameActions();

private:
    std::string hudGroup;
    std::optional<Vec3> prevCameraAngles;
    Ref<EditingBoundaryLines> editingBoundaryLines;
    Ref<SceneObject> screenBorder;
};
