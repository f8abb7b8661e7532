#pragma once

#include "engine/base/Handles.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

class SceneObject;

/// Something on the screen to press. It is one of:
///  - a visible text: "Start";
///  - an object of the interface or the world, by its name or path. Any of its ancestors may be left out, so
///    "DiscardMenu/Yes" finds "Interface/DiscardMenu/Window/Yes";
///  - an object itself;
///  - a point in pixels from the top left, as in a screenshot.
/// Of several that fit, texts come before paths, and a path that leaves out fewer ancestors before one that leaves out
/// more, so that "Arcade/Icon" is the arcade's own icon and not that of a button inside it. Of these the first that a
/// press can reach is taken, front to back.
class Target {
public:
    Target(const char* textOrPath) : wanted(std::string(textOrPath)) {}
    Target(std::string textOrPath) : wanted(std::move(textOrPath)) {}
    Target(SceneObject* object);
    Target(Vec2 pixels) : wanted(pixels) {}

    /// Where the main camera shows that point of the world.
    static Target InWorld(Vec3 point);

    /// The active objects that it names, front to back. None for a point.
    std::vector<SceneObject*> Objects() const;
    /// The screen point at which a press reaches it. None when it is missing, covered, disabled or off the screen.
    std::optional<Vec2> PressPoint() const;
    /// The screen point at which it is, whether or not it takes a press: where a drag can end.
    std::optional<Vec2> Place() const;
    std::string Describe() const;

private:
    std::variant<std::string, Ref<SceneObject>, Vec2> wanted;
};

/// The middle of what a tap on the thing of the world hits: its first collider, or else all that it draws.
Vec3 CenterInWorld(const SceneObject& object);
/// Between the engine's screen points, which count from the bottom, and a screenshot's pixels; either way.
Vec2 FlipVertically(Vec2 pixels);
