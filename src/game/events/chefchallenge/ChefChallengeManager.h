#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class Building;

/// Runs the chef challenge while the scene "main" lives. So far it places the prize tent, on every world that is shown.
class ChefChallengeManager : public Utils::SingletonBehaviour<ChefChallengeManager> {
public:
    static constexpr int PRIZE_TENT_BUILDING_ID = 204020;

    void OnStarted() override;

    /// Null when the game data have no tent.
    static Building* CreatePrizeTentBuilding();
};
