#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/debug/staging/DescriptionAttribute.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridPosition.h"

class IRoom;

namespace MovieStudio {

class Building;
class Floor;
class MovieActor;

/// The ground of a staged scene: one season's world with all its land unlocked, and the special buildings that its
/// flags ask for. Rooms, buildings and characters are placed below it.
class Stage : public Component, public IDescriptionFields {
public:
    static constexpr std::string_view DECOR_TAG = "MovieStudio::Decor";
    static constexpr int CHEF_CHALLENGE_BUILDING = 204019;
    static constexpr int PRIZE_TENT_BUILDING = 204020;
    static constexpr int DAILY_REWARD_BUILDING = 204005;
    static constexpr int PARTNER_VIDEO_BILLBOARD = 204023;

    /// The stage that was validated last, or else the first one in the scene.
    static Stage* instance();

    void DeclareFields(Fields& fields) override;
    std::optional<DescriptionAttribute> DescriptionAttributeOf(std::string_view field) const override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Validate();

    IRoom* AddRoom(GridPosition cell, Vec2Int size);
    Building* AddBuilding(GridPosition cell, BuildingFacing facing, int id);
    MovieActor* AddActor(GridPosition cell, int actorDescriptionId);
    void SetTile(GridPosition cell, int tileId);

    /// At the place that the building's description pins it to, unless the stage has it already.
    void CreateBuilding(int buildingId);
    void RemoveBuilding(int buildingId);
    void RefreshBuilding(int buildingId, bool visible);
    bool HasBuilding(int buildingId) const;
    Building* FindBuilding(int buildingId) const;

    int season = 460001;
    bool showDailyRewardBuilding = false;
    bool showChefChallengeBuilding = false;
    bool showPrizeTentBuilding = false;
    bool showPartnerVideoBillboard = false;
    Ref<Floor> floor;

private:
    void SetUp();
    void TearDown();
    void RefreshSpecialBuildings();
    /// At the place that the building's description pins it to, else at the origin.
    void AddPinnedBuilding(int buildingId);
    SceneObject* MakeObject(std::string_view name, GridPosition cell);
    /// Rooms and placeholders snap to whole cells when their objects were moved.
    void PlaceObjects();
};

}  // namespace MovieStudio
