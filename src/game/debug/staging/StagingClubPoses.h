#pragma once

#include <string>

#include "game/debug/staging/StagingPoses.h"
#include "game/guilds/buildings/FoodClubBuilding.h"

class GuildArchBuildingLocal;
class IngredientStorageBuildingLocal;

// The poses of the club's buildings and of the storages.
namespace MovieStudio::Buildings {

NAMED_ENUM(FoodClubState, UNBUILD, BUILDING, BUILD);
NAMED_ENUM(FoodClubEventState, NO_EVENT, COMING_SOON, ACTIVE);

/// The club hut: unbuilt, under construction or open, its club guy's loop and signs, and the buildings of a club event
/// that runs. A hut comes with its arch and its storage, which pose too.
class FoodClub : public AbstractBuilding<FoodClubBuildingLocal> {
public:
    using GuildGuyState = FoodClubBuilding::GUILD_GUY_STATE;

    void DeclareFields(Fields& fields) override;
    void Validate() override;
    std::string_view buildingName() const override { return "FoodClub"; }

    FoodClubState state = FoodClubState::UNBUILD;
    GuildGuyState animationState = GuildGuyState::IDLE;
    FoodClubEventState eventState = FoodClubEventState::NO_EVENT;
    /// The club event whose buildings stand around the hut while it is active; below 0 for none.
    int eventId = -1;

protected:
    bool IsValid(FoodClubBuildingLocal* behaviour) const override;
    void Refresh(FoodClubBuildingLocal& behaviour) override;

private:
    void RefreshEventBuildings();
    void CreateDefaultBuildingsOnce(FoodClubBuildingLocal& behaviour);
};

/// The club's arch, showing a made-up club with or without a league.
class GuildArch : public AbstractBuilding<GuildArchBuildingLocal> {
public:
    static constexpr int DEFAULT_LEAGUE = 270001;

    void DeclareFields(Fields& fields) override;
    /// It keeps the name the author gave it.
    std::string_view buildingName() const override { return ""; }

    bool hasGuild = false;
    std::string clubName;
    int logo = 0;
    int logoBackground = 0;
    bool hasLeague = false;
    int league = DEFAULT_LEAGUE;

protected:
    bool IsValid(GuildArchBuildingLocal* behaviour) const override;
    void Refresh(GuildArchBuildingLocal& behaviour) override;
};

/// A storage building in the look of one of its levels.
class IngredientStorage : public AbstractBuilding<IngredientStorageBuildingLocal> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "Ingredient Storage"; }

    int level = 1;

protected:
    bool IsValid(IngredientStorageBuildingLocal* behaviour) const override;
    void Refresh(IngredientStorageBuildingLocal& behaviour) override;
};

}  // namespace MovieStudio::Buildings
