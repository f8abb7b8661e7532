/*
 * Checks what staged placeholders and debug aids put into the scene. The pose tests stage a
 * placeholder by id, change fields on its pose component, validate it and step frames, then look
 * at the building shown and at the objects below the placeholder. A pose keeps its fields between
 * calls, so later steps in a test build on earlier ones. The two aid tests draw a stage's outlines
 * into the shared EditorGizmos and take the lines out again, which is why they empty it before
 * they start.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/Lettering.h"
#include "game/debug/staging/EditorGizmos.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingClubPoses.h"
#include "game/debug/staging/StagingPoses.h"
#include "game/debug/staging/StagingPreviews.h"
#include "game/debug/tools/DeveloperAids.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/guilds/buildings/GuildArchBuilding.h"
#include "game/guilds/events/GuildEventBuildings.h"
#include "game/guilds/events/GuildEventPlanningBuilding.h"
#include "game/world/buildings/Building.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/paths/PathfindingGrid.h"
#include "tests/support/BuildingFixture.h"

namespace {

using namespace MovieStudio::Buildings;
using Utils::SceneObjectUtils::FindChildWithName;

constexpr int kFoodTruck = 204004;
constexpr int kFridge = 204002;
constexpr int kMailbox = 204021;
constexpr int kBillboard = 204023;
constexpr int kClubHut = 250303;
constexpr int kClubArch = 250304;
constexpr int kClubEvent = 490001;
constexpr int kSilverLeague = 495002;

class StagingPoses : public BuildingFixture {
protected:
    /// As the stage adds one: a new object named "building", validated once its id is set.
    static MovieStudio::Building* Stage(int id, GridPosition cell = {2, 2}) {
        // The pose tests find their pose component on this same object, so the id has to be set
        // before Validate and the frames have to run before a pose is fetched.
        auto* placeholder = SceneObject::Create("building")->Add<MovieStudio::Building>();
        placeholder->setId(id);
        placeholder->setPosition(cell);
        placeholder->Validate();
        Settle();
        return placeholder;
    }

    /// The placeholder shows its building in one frame, and the pose finds it in the next.
    static void Settle() {
        for (int frame = 0; frame < 3; ++frame) {
            FrameLoop::Step(0.1f);
        }
    }

    template <class Pose>
    static Pose& Posed(MovieStudio::Building* placeholder, auto&& setUp) {
        // The pose must already be on the placeholder, since the pointer is dereferenced
        // unchecked. Fields that setUp leaves alone keep the values of the previous call.
        Pose& pose = *placeholder->Object()->Get<Pose>();
        setUp(pose);
        pose.Validate();
        Settle();
        return pose;
    }

    static std::string Shown(const ::Building* building) {
        // An empty string stands both for no building and for a building without content, so
        // comparing with a look's name fails cleanly in either case.
        return building && building->Content() ? building->Content()->Name() : "";
    }

    template <class Behaviour>
    static std::vector<Behaviour*> Below(const MovieStudio::Building* placeholder) {
        // Inactive objects count too, so an empty result means that the objects are gone and not
        // merely hidden.
        return placeholder->Object()->GetAllInChildren<Behaviour>(Inactive::Include);
    }
};

TEST_F(StagingPoses, ANewPlaceholderTakesTheNameOfItsPose) {
    const struct {
        int id;
        std::string_view name;
    } cases[] = {
        {kMailbox, "Mailbox"},  {kFoodTruck, "CruiseShip"},      {kBillboard, "VideoBillboard"},
        {kClubHut, "FoodClub"}, {kFridge, "Ingredient Storage"}, {kClubArch, "building"},
    };
    // The arch is the odd case: it gets no name from a pose and stays "building". The arch test
    // below has to add its GuildArch by hand for the same reason.
    for (const auto& [id, name] : cases) {
        const MovieStudio::Building* placeholder = Stage(id);
        EXPECT_EQ(placeholder->Object()->Name(), name) << id;
        // Each case stages at the default cell {2, 2}, so the placeholder is removed before the
        // next one takes its place.
        DestroyNow(placeholder->Object());
    }
    // The hut's arch and storage pose with it.
    const SceneObject& hut = *Stage(kClubHut)->Object();
    EXPECT_NE(hut.Get<GuildArch>(), nullptr);
    EXPECT_NE(hut.Get<IngredientStorage>(), nullptr);
}

TEST_F(StagingPoses, TheFoodTruckShowsTheLookOfItsStateAndLevel) {
    using enum CruiseShipState;
    using enum CruiseShipAnimationState;
    const struct {
        CruiseShipState state;
        int level;
        CruiseShipAnimationState animation;
        std::string_view look;
    } cases[] = {
        {CRASHED, 1, ARRIVE, "Buildings/FoodTruck/Unbuilt"},
        {AWAY, 1, STATIONARY, "Buildings/FoodTruck/Away"},
        {CONSTRUCTING, 2, STATIONARY, "Buildings/FoodTruck/Construction"},
        {BUILD, 3, DEPART, "Buildings/FoodTruck/Level3"},
        {SPECIAL, 2, ARRIVE, "Buildings/FoodTruck/Golden"},
        // That state has a clip only when stationary: the running one stops.
        {COMPLETED, 2, ARRIVE, "Buildings/FoodTruck/Wrapped"},
    };
    // One truck runs through all the cases, so each look also has to replace the one before it.
    MovieStudio::Building* truck = Stage(kFoodTruck);
    for (const auto& [state, level, animation, look] : cases) {
        Posed<CruiseShip>(truck, [&](CruiseShip& pose) {
            pose.state = state;
            pose.level = level;
            pose.animationState = animation;
        });
        EXPECT_EQ(Shown(truck->shownBuilding()), look) << EnumName(state);
        EXPECT_TRUE(truck->shownBuilding()->Object()->IsActiveSelf());
    }
    // This reads the state left by the last case, so COMPLETED has to stay at the end of the
    // table, behind a case whose clip may still be running. Having no clip player at all passes as
    // well.
    const ClipPlayer* clips = truck->shownBuilding()->ContentAnimation();
    EXPECT_FALSE(clips && clips->IsPlaying());

    // Just the state changes here; level 2 and ARRIVE carry over. UNBUILD switches the building's
    // object off, whereas CRASHED keeps it on with the "Unbuilt" look.
    Posed<CruiseShip>(truck, [](CruiseShip& pose) { pose.state = UNBUILD; });
    EXPECT_FALSE(truck->shownBuilding()->Object()->IsActiveSelf());
}

TEST_F(StagingPoses, AClubEventsBuildingsStandByTheHutOnlyWhileItRuns) {
    MovieStudio::Building* hut = Stage(kClubHut);
    // An ACTIVE event state is not enough to put up the event's buildings: with an event id of -1
    // none may appear.
    Posed<FoodClub>(hut, [](FoodClub& pose) {
        pose.state = FoodClubState::BUILD;
        pose.eventState = FoodClubEventState::ACTIVE;
        pose.eventId = -1;
    });
    EXPECT_EQ(Shown(hut->shownBuilding()), "Buildings/Guilds/FoodClubHut");
    EXPECT_THAT(Below<GuildEventOrderBuilding>(hut), testing::IsEmpty());
    // A built hut has its arch beside it.
    ASSERT_EQ(Below<GuildArchBuildingLocal>(hut).size(), 1U);

    // BUILD and ACTIVE are still set from the first pose, so the id alone brings the event's
    // buildings.
    Posed<FoodClub>(hut, [](FoodClub& pose) { pose.eventId = kClubEvent; });
    // These two stop the test on a wrong count, and the first of them guards the front() call
    // below.
    ASSERT_EQ(Below<GuildEventOrderBuilding>(hut).size(), 1U);
    ASSERT_EQ(Below<GuildEventBuilding>(hut).size(), 1U);
    EXPECT_EQ(Below<GuildEventPlanningBuilding>(hut).size(), 1U);
    // The hut stands at {2, 2}, so the order building is two cells further along both axes.
    EXPECT_EQ(Below<GuildEventOrderBuilding>(hut).front()->GetBuilding()->Position(), (GridPosition{4, 4}));
    // Posing the hut again must not put up a second arch.
    EXPECT_EQ(Below<GuildArchBuildingLocal>(hut).size(), 1U);

    // The event id stays set, so the state alone has to take the buildings down.
    Posed<FoodClub>(hut, [](FoodClub& pose) { pose.eventState = FoodClubEventState::NO_EVENT; });
    EXPECT_THAT(Below<GuildEventOrderBuilding>(hut), testing::IsEmpty());
    EXPECT_THAT(Below<GuildEventBuilding>(hut), testing::IsEmpty());
    EXPECT_THAT(Below<GuildEventPlanningBuilding>(hut), testing::IsEmpty()) << "the planner goes with them";
    EXPECT_TRUE(FindChildWithName(hut->Object(), FoodClubBuilding::GUILD_EVENT_NO_EVENT_GAME_OBJECT)->IsActiveSelf());

    // An unbuilt hut still shows something, its lot, unlike the food truck, which is hidden in
    // that state.
    Posed<FoodClub>(hut, [](FoodClub& pose) { pose.state = FoodClubState::UNBUILD; });
    EXPECT_EQ(Shown(hut->shownBuilding()), "Buildings/Guilds/FoodClubHutLot");
}

TEST_F(StagingPoses, TheArchShowsALeagueOnlyForAClubThatHasOne) {
    // The league id is set in all three cases, so the plain arch in the last two comes from the
    // flags: the silver look needs both a club and a league.
    const struct {
        bool hasGuild;
        bool hasLeague;
        std::string_view look;
    } cases[] = {
        {true, true, "Buildings/Guilds/ArchSilver"},
        {true, false, "Buildings/Guilds/Arch"},
        {false, true, "Buildings/Guilds/Arch"},
    };
    MovieStudio::Building* arch = Stage(kClubArch);
    arch->Object()->Add<GuildArch>();
    for (const auto& [hasGuild, hasLeague, look] : cases) {
        Posed<GuildArch>(arch, [&](GuildArch& pose) {
            pose.hasGuild = hasGuild;
            pose.hasLeague = hasLeague;
            pose.league = kSilverLeague;
            pose.clubName = "Larks";
        });
        EXPECT_EQ(Shown(arch->shownBuilding()), look) << hasGuild << hasLeague;
        // A club's board carries its name; without a club the arch puts up no board.
        const Lettering* name = arch->Object()->GetInChildren<Lettering>(Inactive::Include);
        // The search above includes inactive objects because the lettering is still there without
        // a club, just switched off and without words.
        ASSERT_NE(name, nullptr) << look;
        EXPECT_EQ(name->Words(), hasGuild ? "Larks" : "") << look;
        EXPECT_EQ(name->Object()->IsActiveInScene(), hasGuild) << look;
    }
}

TEST_F(StagingPoses, AStorageShowsTheLookOfItsLevel) {
    MovieStudio::Building* fridge = Stage(kFridge);
    // The steps share one fridge and their order matters: level 3 can only show that it keeps
    // Level2 after level 2 has been posed.
    Posed<IngredientStorage>(fridge, [](IngredientStorage& pose) { pose.level = 2; });
    EXPECT_EQ(Shown(fridge->shownBuilding()), "Buildings/Fridge/Level2");
    // A level without a look of its own keeps the one before.
    Posed<IngredientStorage>(fridge, [](IngredientStorage& pose) { pose.level = 3; });
    EXPECT_EQ(Shown(fridge->shownBuilding()), "Buildings/Fridge/Level2");
    // The number in a look's name is not the pose's level: level 4 shows "Level3".
    Posed<IngredientStorage>(fridge, [](IngredientStorage& pose) { pose.level = 4; });
    EXPECT_EQ(Shown(fridge->shownBuilding()), "Buildings/Fridge/Level3");
}

using DebugBuildingAreasTest = BuildingFixture;

TEST_F(DebugBuildingAreasTest, OutlinesEveryBuildingInRedWhileSwitchedOn) {
    using MovieStudio::Shared::EditorGizmos;
    // Taking the lines also empties the shared list, so lines drawn earlier cannot upset the
    // count.
    EditorGizmos::Instance().TakeLines();
    Building* truck = Place(kFoodTruck, {2, 2});
    Building* fridge = Place(kFridge, {10, 6}, BuildingFacing::UP);
    SceneObject* stage = SceneObject::Create("Stage");
    SceneObject* aid = SceneObject::Create("Areas", stage);
    // DrawAll is handed the stage, so the aid sits on a child of it.
    aid->Add<DebugBuildingAreas>();

    MovieStudio::Shared::StagingOutlines::DrawAll(*stage);
    const std::vector<EditorGizmos::Line> lines = EditorGizmos::Instance().TakeLines();
    // Two buildings at eight lines each make 16. The test stops on a wrong count because the loop
    // reads up to index 9.
    ASSERT_EQ(lines.size(), 16U) << "a wire box of eight lines each";
    for (std::size_t building = 0; building < 2; ++building) {
        // Boxes are expected in the order of placing: the truck's lines start at index 0, the
        // fridge's at 8.
        const Building* drawn = building == 0 ? truck : fridge;
        const GridRect area = drawn->GetBoundsOnGrid();
        const Vec3 centre = drawn->Object()->Position();
        // The first line of each box runs from its low corner along z, the second along y.
        const EditorGizmos::Line& first = lines[building * 8];
        EXPECT_EQ(first.color, EditorGizmos::Instance().invalidColor);
        // The object's position is the middle of its area, so the low corner lies half the width
        // and half the height away; the grid's height runs along z.
        EXPECT_FLOAT_EQ(first.from.x, centre.x - area.width / 2.0f);
        EXPECT_FLOAT_EQ(first.from.z, centre.z - area.height / 2.0f);
        EXPECT_FLOAT_EQ(first.to.z - first.from.z, static_cast<float>(area.height));
        // The second line starts at the same low corner, so its rise from there is the full height
        // of the box.
        EXPECT_FLOAT_EQ(lines[building * 8 + 1].to.y - first.from.y, DebugBuildingAreas::BOX_HEIGHT);
    }

    // Since the lines were taken above, whatever is found now would come from the second DrawAll.
    aid->SetActive(false);
    MovieStudio::Shared::StagingOutlines::DrawAll(*stage);
    EXPECT_TRUE(EditorGizmos::Instance().TakeLines().empty()) << "switched off, it draws nothing";
}

using PathfindingGridTest = BuildingFixture;

/// One cell in range: a line from its centre halfway to each cell that can be entered from it, at the view's height.
/// Its range reaches past the path finder's bounds, where no cell adds a line.
TEST_F(PathfindingGridTest, DrawsHalfOfEachLinkOfTheCellsInItsRangeWhileSwitchedOn) {
    using MovieStudio::Shared::EditorGizmos;
    EditorGizmos::Instance().TakeLines();
    const GridRect bounds = GamePathFinding::Instance().GetBounds();
    SceneObject* stage = SceneObject::Create("Stage");
    SceneObject* aid = SceneObject::Create("Links", stage);
    auto* grid = aid->Add<PathfindingGrid>();
    // Bounds end before XMax and YMax. With an XMax of 20, the range starts at 19, the last column
    // inside, and runs on to 25, so the corner is the one cell with links to draw.
    grid->gridStartX = bounds.XMax() - 1;
    grid->gridStartY = bounds.YMax() - 1;
    grid->gridEndX = bounds.XMax() + 5;
    grid->gridEndY = bounds.YMax() + 5;
    grid->height = 0.25f;
    const GridPosition corner{bounds.XMax() - 1, bounds.YMax() - 1};

    MovieStudio::Shared::StagingOutlines::DrawAll(*stage);
    const std::vector<EditorGizmos::Line> lines = EditorGizmos::Instance().TakeLines();
    const std::vector<PathFindingNode*> linked = GamePathFinding::Instance().GetLinkedNodesFromNode(corner);
    // Without this, a corner with no links would pass with no lines drawn. The equal count that
    // follows keeps the indexing below in range.
    ASSERT_FALSE(linked.empty());
    ASSERT_EQ(lines.size(), linked.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Lines are matched to links by index, so they have to be drawn in the order in which the
        // path finder returns them. Half a cell is added to reach the centre, and the grid's y
        // becomes the scene's z.
        EXPECT_EQ(lines[index].from, Vec3(corner.x + 0.5f, 0.25f, corner.y + 0.5f));
        // The offset is turned into a Vec3 before it is halved, so nothing is lost to integers: a
        // neighbour at x - 1 gives (-0.5, 0, 0), which ends on the edge between the two cells.
        EXPECT_EQ(lines[index].to - lines[index].from,
                  Vec3(linked[index]->x - corner.x, 0, linked[index]->y - corner.y) * 0.5f);
    }

    aid->SetActive(false);
    MovieStudio::Shared::StagingOutlines::DrawAll(*stage);
    EXPECT_TRUE(EditorGizmos::Instance().TakeLines().empty()) << "switched off, it draws nothing";
}

}  // namespace
