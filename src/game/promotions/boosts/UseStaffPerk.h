#pragma once

#include <optional>

#include "game/actors/activities/ActorActivity.h"
#include "game/world/ground/GridPosition.h"

class BoostAgentBehaviour;
class BoostMode;
class Building;

/// An agent's use of its boost on the building that the player chose.
class UseStaffPerkDescription : public ActorActivityDescription {
public:
    UseStaffPerkDescription(BoostAgentBehaviour* agent, Building* target) : agent(agent), target(target) {}

    const Ref<BoostAgentBehaviour> agent;
    const Ref<Building> target;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// The agent hops to a free cell beside the building, turns to it and uses the boost; then the boost mode ends with
/// the result. However the activity ends, the boost mode it started in is never left waiting.
class UseStaffPerk : public ActorActivity {
public:
    /// How many times the ring around the building is widened in search of a free cell.
    static constexpr int SEARCH_RADIUS = 10;

    /// Null when every cell of every ring is taken.
    static std::optional<GridPosition> FindFreeCellAround(const Building& building);

    bool boostResult = false;

protected:
    void StartActivity() override;
    void OnRemoved() override;

private:
    void UseBoost();
    void ExitBoostMode();

    Ref<BoostMode> boostMode;
    bool exited = false;
};
