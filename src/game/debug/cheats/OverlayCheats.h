#pragma once

#include <string>

#include "game/debug/cheats/CheatBases.h"

class Building;
class GameActor;

namespace Item {
class BuildableBuildingComponent;
}

/// Marks every interactive building with a menu of its interactions, in place of its own behaviour.
class ToggleBuildingAnimationsMenuDebugDescription final : public DebugActionDescription {
public:
    static bool& isOn();
    std::string Name() const override { return ActivationName(isOn()); }
    void Start() override;
};

/// Marks every friend and pet in the town with a menu of the player's interactions with it.
class ToggleSocialInteractionsMenuDebugDescription final : public DebugActionDescription {
public:
    static bool& isOn();
    std::string Name() const override { return ActivationName(isOn()); }
    void Start() override;
};
