#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/PlayerFixture.h"

/// A player and the main scene's interface, without a world: for trying a menu by taps.
class MenuFixture : public PlayerFixture {
protected:
    MenuFixture();

    /// Runs frames for that long, and at least one.
    static void Run(float seconds = 0);
    /// Waits for menus to come up, then taps as the player would. Fails the test when the object cannot be reached.
    static void Tap(std::string_view nameOrPath);
    static void Tap(const SceneObject* object);
    static void PressBack();

    /// Whether an active object has that name or path.
    static bool IsShown(std::string_view nameOrPath);
    /// What the first label on or under that active object says.
    static std::string TextOf(std::string_view nameOrPath);
    /// The name of the top menu; empty when there is none.
    std::string TopMenu() const;

    /// An object under the interface's root, or a menu from UI/Kit/Menu, with this XML inside.
    SceneObject& Build(const std::string& contents);
    MenuBase& BuildMenu(const std::string& name, const std::string& contents = {});

    UIController& ui;
};
