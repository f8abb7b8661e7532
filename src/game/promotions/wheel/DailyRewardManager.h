#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class BuildingItemDescription;

/// Puts the daily wheel's building into the world that is shown, as soon as its owner may have it.
class DailyRewardManager : public Utils::SingletonBehaviour<DailyRewardManager> {
public:
    static constexpr int BUILDING_ID = 204005;

    void OnStarted() override;
    void OnDestroyed() override;

    /// Whether the shown player meets the building's shop requirements.
    bool IsBuildingUnlocked() const;
    /// The building is not one of the player's items: it is placed anew at every start.
    void CreateBuilding();
    /// Null when the game data have no such building.
    static BuildingItemDescription* GetBuildingItemDescription();

private:
    void OnLevelUpdated();
};
