/*
 * Places buildings on a grid, steps frames and checks what the grid, the pathfinding, the content
 * on show and the saved records make of them. Small helpers run time forward, read the piece a
 * fence shows and evaluate a requirement written as XML. Some tests load an item description of
 * their own before giving or placing it, while the rest rely on kinds that the game data holds.
 * Effects that come with a frame are checked after RunFor, and those that must be immediate are
 * checked without one.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "engine/text/TextTable.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/server/records/JsonNode.h"
#include "game/world/buildings/BuildingItemDatabase.h"
#include "game/world/buildings/PlacedBuildingDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/kinds/AutoConnect.h"
#include "game/world/buildings/kinds/DoorBuilding.h"
#include "game/world/buildings/kinds/RemovableBuilding.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/paths/GamePathFinding.h"
#include "tests/support/BuildingFixture.h"

namespace {

using enum BuildingFacing;
using testing::ElementsAre;
using testing::HasSubstr;

// Some XML strings further down spell these ids out, such as 250003 for the bench and 250005 for
// the well, so a change here has to be made there too.
constexpr int kFence = 250002;
constexpr int kBench = 250003;
constexpr int kWell = 250005;
constexpr int kGate = 250007;
constexpr int kHedge = 250008;
constexpr int kHut = 250302;
constexpr int kStump = 225002;

class Buildings : public BuildingFixture {
protected:
    // Time passes in whole frames of 0.1 seconds, rounded up: 0.1 is one step and 0.25 is three.
    // The elapsed time is a sum of floats, so a long run can come out a frame longer than the
    // division suggests.
    static void RunFor(float seconds) {
        constexpr float kFrame = 0.1f;
        for (float passed = 0; passed < seconds; passed += kFrame) {
            FrameLoop::Step(kFrame);
        }
    }

    // The building must carry an AutoConnect that already has active content, since neither is
    // checked before use.
    static std::string PieceOf(const Building* building) {
        return building->Object()->Get<AutoConnect>()->ActiveContent()->Name();
    }

    // The string is parsed anew on each call and the requirement is given no player, so the same
    // text can be asked again after the world has changed.
    static bool Holds(std::string_view requirement) {
        return XmlToTypeMappings::ParseXmlElement<Requirements::Requirement>(XmlElement::Parse(requirement))
            ->IsSatisfied();
    }
};

TEST_F(Buildings, EveryKindHasItsLooksItsIconAndItsTexts) {
    for (const BuildingItemDescription* kind : BuildingItemDatabase::Instance().BuildingItemDescriptions()) {
        std::vector<std::string> templates = {kind->prefab};
        if (!kind->IsHiddenInShop()) {
            templates.push_back(kind->prefab + "_icon");
            EXPECT_TRUE(TextTable::Has(kind->Name())) << kind->Name();
        }
        // A kind that has to be constructed brings five more templates, for its stages, its menu
        // image and its unpacking effect.
        if (const auto* works = kind->GetItemComponentDescription<BuildableBuildingDescription>()) {
            templates.insert(templates.end(), {works->unbuiltPrefab, works->constructionPrefab, works->completePrefab,
                                               works->buildMenuImagePrefab, works->unpackEffectPrefab});
        }
        for (const std::string& path : templates) {
            // An empty path means that the kind does without that template; a path that is filled
            // in has to exist.
            EXPECT_TRUE(path.empty() || Templates::Exists(path)) << kind->Name() << " lacks " << path;
        }
    }
}

TEST_F(Buildings, AnIconTakesNoPressOfItsOwnSoThatItsCellCanBeDraggedByIt) {
    for (BuildingItemDescription* kind : BuildingItemDatabase::Instance().BuildingItemDescriptions()) {
        if (kind->IsHiddenInShop()) {
            continue;
        }
        SceneObject* icon = kind->CreateIcon(nullptr);
        ASSERT_TRUE(icon) << kind->Name();
        const BoxCollider* collider = icon->GetInChildren<BoxCollider>();
        // The message reads through the collider, which is null when the check passes. That works
        // because the streamed part is evaluated just on failure.
        EXPECT_FALSE(collider) << kind->Name() << ": " << collider->Object()->Path();
        Destroy(icon);
    }
}

// Turned to UP, the bench covers one cell in x and two in y from (4, 5). Its centre is therefore 4
// + 1/2 = 4.5 and 5 + 2/2 = 6, with the grid's y lying along the world's z. The cell (4, 6)
// belongs to it as well, although its own position is (4, 5).
TEST_F(Buildings, ATurnedBuildingIsCentredOnItsSwappedFootprintAndMovesItsItem) {
    Building* bench = Place(kBench, {4, 5}, UP);
    EXPECT_EQ(bench->BoundsOnGrid(), GridRect(4, 5, 1, 2));
    EXPECT_LT(glm::distance(bench->Object()->Position(), Vec3(4.5f, 0.01f, 6)), 0.001f);
    EXPECT_NEAR(bench->Object()->Euler().y, 90, 0.01);
    EXPECT_EQ(bench->GetGridPositionFromWorldPosition(), (GridPosition{4, 5}));
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({4, 6}), bench);
    EXPECT_EQ(bench->FindPathToBuilding(10, 7, false)->back(), (GridPosition{5, 7}));

    // Setting the cell that it already has and turning it on the spot are not to count as moves;
    // going to (7, 1) is the one that does.
    int moves = 0;
    bench->GridPositionUpdatedEvent.Subscribe(this, [&] { ++moves; });
    bench->SetPosition({4, 5});
    bench->SetFacing(RIGHT);
    bench->SetPosition({7, 1});
    EXPECT_EQ(moves, 1);
    // The facing is written as the number that the game data is read in, so that an exported world reads back.
    const std::string exported =
        GameData::Write(*PlacedBuildingDescription::Create(*bench->GetBuildingItem(), 1), "building");
    EXPECT_THAT(exported, HasSubstr(R"(facing="2")"));
    const auto readBack = GameData::Parse<PlacedBuildingDescription>(exported);
    EXPECT_EQ(readBack->facing, RIGHT);
    EXPECT_EQ((GridPosition{readBack->gridX, readBack->gridY}), (GridPosition{7, 1}));

    DestroyNow(bench->Object());
    EXPECT_FALSE(BuildingManager::Instance()->GetBuildingWithId(kBench));
}

// The item's overridePosition wins over the default layout set below: the building stands on (3,
// 4) facing down, not on (9, 9) facing left. Its prefab names a template that this test does not
// define, and an animation is still asked of it.
TEST_F(Buildings, APinnedDefaultBuildingStandsOnItsCellInEveryLayoutEvenWithoutALook) {
    GameData::Load(R"(<buildingItem id="259001" sizeX="1" sizeY="1" prefab="Nowhere" permanent="true" static="true">
        <components><overridePosition x="3" y="4" facing="down"/></components></buildingItem>)");
    auto* item = As<Item::BuildingItem>(Give(259001));
    EXPECT_TRUE(item->IsVisibleInLayout(3));
    item->SetDefaultLayout({9, 9}, LEFT);

    Building* building = item->CreateBuildingOnMap(false, 3);
    building->PlayContentAnimation("open");
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({3, 4}), building);
    EXPECT_EQ(building->Facing(), DOWN);
    EXPECT_FALSE(building->IsEditable());
}

// The first cell lies at the ends of the int range, where adding a size to x would overflow. The
// second is ordinary, so that the facing -7, which is none of the four, is tried alone. The record
// is read after removal and must hold the cell and facing exactly as given, not clamped.
TEST_F(Buildings, AnImpossiblePlacementIsHarmlessAndStaysInTheRecord) {
    for (const int kind : {kBench, kFence, kGate, 250201}) {
        for (const GridPosition cell : {GridPosition{INT_MAX, INT_MIN}, GridPosition{5, 5}}) {
            Building* building = Place(kind, cell, static_cast<BuildingFacing>(-7));
            RunFor(0.1f);
            building->FindPathToBuilding(1, 1, true);
            building->RemoveFromMap(true);
            const PlacedBuilding kept = building->GetBuildingItem()->GetPlacedBuilding(1);
            EXPECT_EQ(kept.x, cell.x);
            EXPECT_EQ(kept.facing, -7);
        }
    }
}

// Flipping steps over the edge that the facing names and looks back: (2, 2) with LEFT becomes (1,
// 2) with RIGHT. The offset (-1, 0) must then lead back to LEFT through cells, vectors and angles
// alike, so that the conversions agree with one another.
TEST(BuildingFacings, FollowTheGrid) {
    using namespace BuildingFacingUtils;
    for (const BuildingFacing side : {LEFT, UP, RIGHT, DOWN}) {
        GridPosition cell{2, 2};
        BuildingFacing flipped = side;
        FlipGridPositionAndFacing(cell, flipped);
        EXPECT_EQ(flipped, GetOpposite(side));
        EXPECT_EQ(GetFacing(2, 2, cell.x, cell.y), side);
        EXPECT_EQ(FromVector3(Vec3(cell.x - 2, 0, cell.y - 2)), side);
        EXPECT_EQ(GetFacing({}, Vec3(cell.x - 2, 0, cell.y - 2)), side);
        EXPECT_EQ(FromAngle(GetAngle(side)), side);
    }
    // A diagonal neighbour shares no edge with the cell, so there is no facing to give.
    EXPECT_FALSE(GetFacing(2, 2, 3, 3));
    EXPECT_EQ(FromAngle(360), LEFT);
}

// The gate is tried in three cells side by side, and the middle one lets walkers through. Where
// the dimensions flip, the middle is (11, 4) and the way runs (11, 3), (11, 4), (11, 5), which
// makes three cells. Refused are the diagonal step (10, 3) to (11, 4) and the straight steps into
// (10, 4) and (12, 4).
TEST_F(Buildings, AGateIsWalkedThroughStraightAndOnlyInTheMiddle) {
    for (const BuildingFacing facing : {LEFT, UP, RIGHT, DOWN}) {
        Building* gate = Place(kGate, {10, 4}, facing);
        const bool isAlongY = BuildingFacingUtils::ShouldFlipDimension(facing);
        const GridPosition across = isAlongY ? GridPosition{1, 0} : GridPosition{0, 1};
        const GridPosition through = isAlongY ? GridPosition{0, 1} : GridPosition{1, 0};
        const GridPosition middle = gate->Position() + across;
        const auto canEnter = [&](GridPosition from, GridPosition to) {
            return IBuildingExtension::IsPassableToSelf(*gate, from.x, from.y, to.x, to.y);
        };
        EXPECT_EQ(GamePathFinding::Instance().FindPath(middle - through, middle + through)->size(), 3u);
        EXPECT_FALSE(canEnter(middle - through - across, middle));
        EXPECT_FALSE(canEnter(middle - through - across, middle - across));
        EXPECT_FALSE(canEnter(middle - through + across, middle + across));
        // Frees the cells, because the next facing is placed on the same position.
        gate->RemoveFromMap(true);
    }
}

// The second walker comes after 2 seconds and starts the wait again without replaying the opening.
// At 4.5 seconds the door has been open longer than three, but just 2.5 since that walker, so it
// holds; at 5.2 the wait of 3 is over and it closes.
TEST_F(Buildings, ADoorClosesThreeSecondsAfterTheLastWalker) {
    Building* gate = Place(kGate, {3, 3});
    gate->NotifyGameActorEntered(nullptr);
    EXPECT_TRUE(gate->IsContentAnimationPlaying("open"));
    RunFor(2);
    gate->NotifyGameActorEntered(nullptr);
    EXPECT_FALSE(gate->IsContentAnimationPlaying("open"));
    RunFor(2.5f);
    EXPECT_TRUE(gate->Object()->Get<DoorBuilding>()->IsOpening());
    RunFor(0.7f);
    EXPECT_TRUE(gate->IsContentAnimationPlaying("close"));
}

// The wall runs along the left edge of (5, 5) and (5, 6). From inside, (5, 6) is the second
// segment, B; from the other side the order is reversed, so the same edge seen from (4, 6) is the
// first, A. Beyond the wall's length there is no segment. Passing follows the door: in from the
// left, not from the right.
TEST_F(Buildings, AWallBuildingGivesItsSegmentsInOrderAndLeavesPathingToItsDoor) {
    GameData::Load(R"(<buildingItem id="259001" sizeX="1" sizeY="2"><components><doorBuilding id="1"/>
        <wallBuilding id="2"><wallPrefab prefab="A"/><wallPrefab prefab="B"/></wallBuilding></components></buildingItem>)");
    const Building* door = Place(259001, {5, 5});
    const WallBuilding& wall = *door->GetWallBuilding();
    EXPECT_EQ(wall.GetWallPrefab({5, 6}, LEFT), "B");
    EXPECT_EQ(wall.GetWallPrefab({4, 6}, RIGHT), "A");
    EXPECT_EQ(wall.GetWallPrefab({5, 7}, LEFT), std::nullopt);
    EXPECT_TRUE(IBuildingExtension::IsPassableToSelf(*door, 4, 5, 5, 5));
    EXPECT_FALSE(IBuildingExtension::IsPassableToSelf(*door, 6, 5, 5, 5));
}

// A piece's name adds up the sides that are joined, 1 for the right and 8 for above, so the corner
// with both shows 9. The hedge on its left is another kind and adds nothing. Once the corner goes,
// the right fence keeps (6, 6) above it and shows 8, and the upper one keeps (6, 6) on its right
// and shows 1.
TEST_F(Buildings, FencesJoinTheirOwnKindAndPartAgain) {
    Building* corner = Place(kFence, {5, 5});
    Place(kHedge, {4, 5});
    RunFor(0.1f);
    EXPECT_EQ(PieceOf(corner), "0");

    Building* right = Place(kFence, {6, 5});
    Building* above = Place(kFence, {5, 6});
    Place(kFence, {6, 6});
    RunFor(0.1f);
    EXPECT_EQ(PieceOf(corner), "9");
    EXPECT_FALSE(corner->Content()->FindChild("0")->IsActiveSelf());

    // No frame is run before the pieces are read, so the neighbours have to part during the
    // removal itself.
    corner->RemoveFromMap(false);
    EXPECT_THAT((std::vector{PieceOf(corner), PieceOf(right), PieceOf(above)}), ElementsAre("0", "8", "1"));
}

// The price is 25: 24 coins are refused and 100 leave 75. The second attempt goes through the
// building rather than its item's component, and must neither charge again nor add another call to
// the journal.
TEST_F(Buildings, DebrisIsPaidForAndRemovedOnlyOnce) {
    const Ref<Building> stump = Place(kStump, {2, 2});
    RemovableBuilding* removable = stump->Object()->Get<RemovableBuilding>();
    player.SetCoins(24);
    EXPECT_FALSE(removable->TryRemove());

    player.SetCoins(100);
    std::vector<Ptr<LootReward>> rewards;
    EXPECT_TRUE(removable->removableBuildingComponent->TryRemove(rewards));
    EXPECT_FALSE(rewards.empty());
    EXPECT_FALSE(removable->TryRemove());
    EXPECT_EQ(player.Coins(), 75);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("RemoveBuilding"));
}

TEST_F(Buildings, OnAVisitWorksStandStillAndNothingTakesTaps) {
    // Has to come before the well is placed, so that it is set up as part of another player's
    // town.
    player.SetIsLocal(false);
    Building* well = Place(kWell, {2, 2});
    well->baseItem->FindComponent<Item::BuildableBuildingComponent>()->StartBuilding(NowUtc());
    RunFor(0.1f);
    // The appointment is forced to its end, yet the construction site must still be the content
    // two frames later.
    well->baseItem->FindComponent<Item::BuildableBuildingComponent>()->BuildAppointment()->ForceSkip();
    RunFor(0.2f);
    EXPECT_EQ(well->Content()->Name(), "Buildings/Site/Construction2x2");
    EXPECT_FALSE(Tap(well));
    EXPECT_FALSE(Tap(Place(kStump, {8, 8})));
}

// The hut placed at the low level stays quiet even after the level has risen to 6, as no frame
// after the rise may set it going; one placed from then on beckons.
TEST_F(Buildings, TheFishermanBeckonsOnceHisHutCanBeBuilt) {
    const Building* tooEarly = Place(kHut, {0, 0});
    RunFor(0.1f);
    while (player.LevelNumber() < 6) {
        player.SetLevel(player.GetNextLevel());
    }
    const Building* ready = Place(kHut, {5, 5});
    RunFor(0.1f);
    EXPECT_FALSE(tooEarly->IsContentAnimationPlaying("FishermanIntroLoop"));
    EXPECT_TRUE(ready->IsContentAnimationPlaying("FishermanIntroLoop"));
}

TEST_F(Buildings, RequirementsFollowWhatIsOwnedAndBuilt) {
    // Five outdoor items are owned in all: two benches, a fence, a stashed hedge and a well. That
    // is why a count of 5 holds in the first row.
    Place(kBench, {0, 0});
    Place(kBench, {0, 1});
    Give(kFence);
    player.StashNewItem(Kind(kHedge), 1);
    auto* works = Place(kWell, {5, 5})->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    // Starts in the middle of a tag, with a space, so that a row can put its own element name in
    // front and the closing tag behind.
    const std::string upToFour =
        R"( category="Outdoor"><entry itemCount="4"><playerLevelRequirement level="1"/></entry>)";

    struct Case {
        std::string requirement;
        bool before;
        bool onceBuilt;
    };
    // The well stands on (5, 5) and covers (6, 6), so asking for that cell finds it. The bench on
    // (0, 0) has no works to finish and counts as built from the start, while on (9, 9) there is
    // nothing that could be built.
    const Case cases[] = {
        {R"(<ownShopItemRequirement category="Outdoor" count="5"/>)", true, true},
        {R"(<ownShopItemRequirement category="Indoor"/>)", false, false},
        {R"(<ownCompletedShopItemRequirement category="Outdoor" count="2"/>)", false, true},
        {R"(<ownUniqueBuildingItemRequirement category="Outdoor" count="3"/>)", true, true},
        {R"(<ownUniqueBuildingItemRequirement category="Outdoor" count="4"/>)", false, false},
        {"<itemCountBasedRequirement" + upToFour + "</itemCountBasedRequirement>", false, false},
        {"<placeTableRequirement" + upToFour + "</placeTableRequirement>", true, true},
        {R"(<buildingBuiltRequirement gridX="6" gridY="6" built="true"/>)", false, true},
        {R"(<buildingBuiltRequirement gridX="0" gridY="0" built="true"/>)", true, true},
        {R"(<buildingBuiltRequirement gridX="9" gridY="9"/>)", false, false},
        {R"(<buildingUnpackRequirement buildingId="250005"/>)", true, false},
        {R"(<buildingUnpackRequirement buildingId="250003"/>)", true, true},
        {R"(<buildingUnpackRequirement buildingId="250019"/>)", false, false},
        {R"(<buildableBuildingStartedRequirement buildingId="250005"/>)", false, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Holds(each.requirement), each.before) << each.requirement;
    }
    // Both steps are taken before the second round, so the requirement for a started building has
    // to hold for a finished one too.
    works->StartBuilding(NowUtc());
    works->SetBuilt();
    for (const Case& each : cases) {
        EXPECT_EQ(Holds(each.requirement), each.onceBuilt) << each.requirement;
    }
}

}  // namespace
