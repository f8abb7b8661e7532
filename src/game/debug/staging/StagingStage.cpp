/*
 * Keeps one staged scene in step with its fields. Validating a stage makes it the current one,
 * gives it a grid and a floor, rebuilds the season's decor below it, unlocks the land and adds or
 * destroys the special buildings that its flags name. The Add methods hang new objects below the
 * stage, and the searches walk that same tree, so no separate list of buildings has to be kept.
 * Each frame pulls moved rooms back onto whole cells.
 */
#include "game/debug/staging/StagingStage.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/actors/GameActorManager.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/debug/staging/StagingActor.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingFloor.h"
#include "game/debug/staging/StagingPreviews.h"
#include "game/debug/staging/StagingRoom.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/SeasonDescription.h"

namespace MovieStudio {

namespace {

struct CurrentStage {
    Ref<Stage> stage;
};

Ref<Stage>& Current() {
    return PerRun<CurrentStage>().stage;
}

// Rounds to the nearest whole number, and in the default rounding mode a half goes to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float ToEven(float value) {
    return std::nearbyint(value);
}

}  // namespace

Stage* Stage::instance() {
    // The scene is searched only while no stage is recorded. A search that finds nothing records
    // nothing, so the next call looks again and this one returns null.
    if (!Current()) {
        for (SceneObject* root : RootObjects()) {
            if (Stage* found = root->GetInChildren<Stage>(Inactive::Include)) {
                Current() = found;
                break;
            }
        }
    }
    return Current();
}

void Stage::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("season", season);
    fields.Add("showDailyRewardBuilding", showDailyRewardBuilding);
    fields.Add("showChefChallengeBuilding", showChefChallengeBuilding);
    fields.Add("showPrizeTentBuilding", showPrizeTentBuilding);
    fields.Add("showPartnerVideoBillboard", showPartnerVideoBillboard);
}

std::optional<DescriptionAttribute> Stage::DescriptionAttributeOf(std::string_view field) const {
    return field == "season" ? std::optional(DescriptionAttribute::Of<SeasonDescription>()) : std::nullopt;
}

// Its characters are game actors, which want the game's actor manager and clock.
void Stage::OnCreated() {
    // A manager that already exists is kept; the stage's own object carries one only where there
    // is none.
    if (!GameActorManager::Instance()) {
        Object()->Add<GameActorManager>();
    }
    if (!DateTimeManager::Instance()) {
        Object()->Add<DateTimeManager>();
    }
    Validate();
}

void Stage::Validate() {
    // Recorded first, so that code run by the steps below gets this stage from instance() and not
    // an earlier one.
    Current() = this;
    Object()->GetOrAdd<GameGrid>();
    SetUp();
    // SetUp merely looks up a floor that is already there; here a missing one is made, so SetTile
    // has a floor to work on once validation is over.
    floor = Object()->GetOrAdd<Floor>();
    Object()->GetOrAdd<Shared::StagingOutlines>();
}

void Stage::OnDestroyed() {
    TearDown();
}

void Stage::TearDown() {
    // Each pass destroys one tagged object and searches again, so the loop relies on a destroyed
    // object being gone from the next search.
    while (SceneObject* decor = Shared::MovieStudioUtils::FindTagged(*Object(), DECOR_TAG)) {
        Shared::MovieStudioUtils::SafeDestroyImmediate(decor);
    }
}

// Can be run again at will: the old decor goes first, so repeated validation doesn't stack one
// season's world on another.
void Stage::SetUp() {
    TearDown();
    floor = Object()->Get<Floor>();
    // A season id without a description leaves the stage bare of decor, but the land is still
    // unlocked and the special buildings are still refreshed.
    if (const auto* seasonDescription = DescriptionDatabase::FindDescription<SeasonDescription>(season)) {
        if (SceneObject* decor = Instantiate(Template(seasonDescription->worldPrefab), Object())) {
            // TearDown finds decor by this tag alone; untagged decor would outlive every later
            // SetUp.
            decor->SetTag(DECOR_TAG);
            Shared::MovieStudioUtils::DisableGameObject(decor, false, true);
        }
    }
    for (const ExpansionDescription* expansion : DescriptionDatabase::FindDescriptions<ExpansionDescription>()) {
        GameGrid::SetUnlocked(expansion->bounds, true, GroundLayer::Default);
    }
    RefreshSpecialBuildings();
}

// As RefreshBuilding for each, in this order, but with one walk of the stage for all four: a staged town holds a
// thousand placeholders, each with a building below it.
void Stage::RefreshSpecialBuildings() {
    const std::pair<int, bool> specials[] = {{CHEF_CHALLENGE_BUILDING, showChefChallengeBuilding},
                                             {PRIZE_TENT_BUILDING, showPrizeTentBuilding},
                                             {DAILY_REWARD_BUILDING, showDailyRewardBuilding},
                                             {PARTNER_VIDEO_BILLBOARD, showPartnerVideoBillboard}};
    std::unordered_map<int, Building*> standing;
    for (Building* placeholder : Object()->GetAllInChildren<Building>(Inactive::Include)) {
        if (std::ranges::find(specials, placeholder->id(), &std::pair<int, bool>::first) != std::end(specials)) {
            // The first placeholder with an id wins and later duplicates are ignored, as in
            // FindBuilding.
            standing.try_emplace(placeholder->id(), placeholder);
        }
    }
    for (const auto& [buildingId, visible] : specials) {
        const auto found = standing.find(buildingId);
        Building* placeholder = found == standing.end() ? nullptr : found->second;
        // Acts only on a mismatch between flag and scene. A wanted building that already stands
        // keeps its object, along with any place it was moved to. The walk above is finished by
        // now, so adding and destroying can't disturb it.
        if (visible && !placeholder) {
            AddPinnedBuilding(buildingId);
        } else if (!visible && placeholder) {
            Shared::MovieStudioUtils::SafeDestroyImmediate(placeholder->Object());
        }
    }
}

void Stage::OnFrame() {
    PlaceObjects();
}

void Stage::PlaceObjects() {
    for (Room* room : Object()->GetAllInChildren<Room>()) {
        SceneObject& object = *room->Object();
        const Vec3 at = object.LocalPosition();
        const Vec3 snapped(ToEven(at.x), 0, ToEven(at.z));
        // A room at (3.6, 0.2, -1.3) goes to (4, 0, -1). Rotation and scale are reset only
        // together with a position that was off, and a room already in place isn't marked dirty.
        if (snapped != at) {
            object.SetLocalPosition(snapped);
            object.SetLocalEuler({0, 0, 0});
            object.SetLocalScale({1, 1, 1});
            room->dirty = true;
        }
    }
}

SceneObject* Stage::MakeObject(std::string_view name, GridPosition cell) {
    SceneObject* object = SceneObject::Create(name, Object());
    object->SetPosition(GameGrid::ToWorldPosition(cell, 0.0f));
    return object;
}

IRoom* Stage::AddRoom(GridPosition cell, Vec2Int size) {
    auto* room = MakeObject("Room", cell)->Add<Room>();
    room->setSize(size);
    // Validated last, once the size is set; AddBuilding likewise fills in id, place and facing
    // before it validates.
    room->Validate();
    return room;
}

// Doesn't look for a building with the same id; callers that want just one go through
// CreateBuilding.
Building* Stage::AddBuilding(GridPosition cell, BuildingFacing facing, int id) {
    SceneObject* object = MakeObject("building", cell);
    auto* placeholder = object->Add<Building>();
    placeholder->setId(id);
    placeholder->setPosition(cell);
    placeholder->setFacing(facing);
    placeholder->Validate();
    return placeholder;
}

MovieActor* Stage::AddActor(GridPosition cell, int actorDescriptionId) {
    SceneObject* object = MakeObject("actor", cell);
    auto* actor = object->Add<MovieActor>();
    // Assigned after Add has returned, so whatever Add itself runs can't see this id yet.
    actor->id = actorDescriptionId;
    return actor;
}

void Stage::SetTile(GridPosition cell, int tileId) {
    if (floor) {
        floor->SetTile(cell, tileId);
    }
}

void Stage::CreateBuilding(int buildingId) {
    if (!HasBuilding(buildingId)) {
        AddPinnedBuilding(buildingId);
    }
}

void Stage::AddPinnedBuilding(int buildingId) {
    const auto* building = DescriptionDatabase::FindDescription<BuildingItemDescription>(buildingId);
    if (!building) {
        return;
    }
    // An id without a description has already returned, adding nothing. A described building
    // without a pinned position goes to the origin, facing left.
    const auto* pinned = building->GetItemComponentDescription<OverridePositionDescription>();
    AddBuilding(pinned ? GridPosition{pinned->x, pinned->y} : GridPosition::Zero(),
                pinned ? pinned->facing : BuildingFacing::LEFT, buildingId);
}

void Stage::RemoveBuilding(int buildingId) {
    if (Building* placeholder = FindBuilding(buildingId)) {
        Shared::MovieStudioUtils::SafeDestroyImmediate(placeholder->Object());
    }
}

void Stage::RefreshBuilding(int buildingId, bool visible) {
    if (visible) {
        CreateBuilding(buildingId);
    } else {
        RemoveBuilding(buildingId);
    }
}

bool Stage::HasBuilding(int buildingId) const {
    return FindBuilding(buildingId) != nullptr;
}

Building* Stage::FindBuilding(int buildingId) const {
    // Inactive placeholders count too, so a hidden building is still found, can be removed, and
    // keeps CreateBuilding from making a second one.
    for (Building* placeholder : Object()->GetAllInChildren<Building>(Inactive::Include)) {
        if (placeholder->id() == buildingId) {
            return placeholder;
        }
    }
    return nullptr;
}

}  // namespace MovieStudio
