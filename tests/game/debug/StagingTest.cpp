/*
 * Checks the objects a stage is built from: rooms, floors, previews, actors, and the stage's own
 * switches for special buildings. The fixture loads a small set of game data, and the tests then
 * set fields, call the method that applies them and read the result from the object, the grid or
 * the lines drawn. Changes often show only after a further call: Refresh for a room, a frame for
 * floor tiles, Validate for the stage. Drawn lines collect in the shared EditorGizmos until they
 * are taken.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/FrameLoop.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/debug/staging/EditorGizmos.h"
#include "game/debug/staging/MovieActorDescription.h"
#include "game/debug/staging/StagingActor.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingFloor.h"
#include "game/debug/staging/StagingPreviews.h"
#include "game/debug/staging/StagingRoom.h"
#include "game/debug/staging/StagingStage.h"
#include "game/items/references/ItemIdsDescription.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/tiles/FloorTileHandler.h"
#include "game/world/ground/SeasonDescription.h"
#include "game/world/rooms/IRoomExtension.h"
#include "tests/support/GridFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BuildingFacing;
using MovieStudio::Shared::EditorGizmos;

// These four ids have to match the game data loaded by the fixture's constructor.
constexpr int kDoor = 250901;
constexpr int kBench = 250902;
constexpr int kTile = 250512;
constexpr int kOtherTile = 250513;

class StagingTest : public GridFixture {
protected:
    StagingTest() {
        // Some gaps in this data are needed by the tests: no item 181999 exists although the actor
        // wears it, and the chef challenge has no pinned position while the prize tent has one.
        // Both tiles use the same prefab, so they can be told apart by id alone.
        GameData::Load(R"(
            <buildingItem id="250901" name="Door" sizeX="1" sizeY="1">
              <components><wallBuilding id="1"/></components>
            </buildingItem>
            <buildingItem id="250902" name="Bench" sizeX="2" sizeY="1"/>
            <buildingItem id="204019" name="ChefChallenge" sizeX="2" sizeY="2"/>
            <buildingItem id="204020" name="PrizeTent" sizeX="2" sizeY="2">
              <components><overridePosition id="2" x="10" y="-3" facing="UP"/></components>
            </buildingItem>
            <tileItem id="250512" name="Boards" prefab="Environment/FloorTiles/OakBoards"/>
            <tileItem id="250513" name="Stone" prefab="Environment/FloorTiles/OakBoards"/>
            <bodyPartItem id="181001" name="Cap" category="Hat" color="EB5A4B"/>
            <movieActor id="9000001" name="Ada" gender="MALE" bodySize="70" outfit="Formal" items="181001,181999"/>)");
        // EditorGizmos is shared by all tests, so lines left by an earlier one are dropped before
        // counting begins.
        EditorGizmos::Instance().TakeLines();
    }

    MovieStudio::Room* MakeRoom(GridPosition cell, Vec2Int size) {
        auto* room = SceneObject::Create("Room")->Add<MovieStudio::Room>();
        room->SetPosition(cell);
        room->setSize(size);
        // Refresh comes after the size because the room's tiles and walls are fitted to it. A new
        // room has its floor filled with kTile.
        room->Refresh();
        return room;
    }

    static std::vector<Color> Colours() {
        std::vector<Color> colours;
        // The lines are taken, not just read, so a second call returns only what was drawn since
        // the first.
        for (const EditorGizmos::Line& line : EditorGizmos::Instance().TakeLines()) {
            colours.push_back(line.color);
        }
        return colours;
    }
};

TEST_F(StagingTest, WallpaperKeysPackTheWallAndTheSide) {
    MovieStudio::Room* room = MakeRoom({2, 2}, {3, 3});
    room->SetWallpaper(UP, RoomWallSide::Outside, 77);
    // The second paper on the same side of the same wall replaces the first, so no key for 77 is
    // left.
    room->SetWallpaper(UP, RoomWallSide::Outside, 123);
    room->SetWallpaper(LEFT, RoomWallSide::Inside, 456);
    // The last digit holds the wall and the side, and the digits before it the wallpaper's id: 123
    // on the outside of UP gives 123 * 10 + 3 = 1233, and 456 on the inside of LEFT gives 456 * 10
    // + 0 = 4560.
    EXPECT_THAT(room->wallpaperKeysList(), ElementsAre(1233, 4560));

    // Decoding has to undo the packing exactly, so the same two keys are taken apart again.
    const RoomWallpaper outside = MovieStudio::Room::FromWallpaperKey(1233);
    EXPECT_EQ(outside.wallpaperId, 123);
    EXPECT_EQ(outside.facing, UP);
    EXPECT_EQ(outside.side, RoomWallSide::Outside);
    const RoomWallpaper inside = MovieStudio::Room::FromWallpaperKey(4560);
    EXPECT_EQ(inside.wallpaperId, 456);
    EXPECT_EQ(inside.facing, LEFT);
    EXPECT_EQ(inside.side, RoomWallSide::Inside);
}

TEST_F(StagingTest, DraggingAnEdgeKeepsTheOppositeOne) {
    // The room starts at {5, 5} with size {4, 3}, so its right edge is at x = 9. Dragging the left
    // edge by 2 gives origin 7 and width 2, by -2 origin 3 and width 6; both still end at 9. A
    // drag by 4 would leave no width, so the room stays as it was. Dragging the right or upper
    // edge changes the size and leaves the origin alone.
    const struct {
        GridPosition delta;
        Vec3 direction;
        GridPosition origin;
        Vec2Int size;
    } cases[] = {
        {{2, 0}, {-1, 0, 0}, {7, 5}, {2, 3}},  {{4, 0}, {-1, 0, 0}, {5, 5}, {4, 3}},
        {{-2, 0}, {-1, 0, 0}, {3, 5}, {6, 3}}, {{3, 0}, {1, 0, 0}, {5, 5}, {7, 3}},
        {{0, -1}, {0, 0, 1}, {5, 5}, {4, 2}},
    };
    for (const auto& [delta, direction, origin, size] : cases) {
        MovieStudio::Room* room = MakeRoom({5, 5}, {4, 3});
        room->Scale(delta, direction);
        room->Refresh();
        EXPECT_EQ(room->Position(), origin) << delta.ToString();
        EXPECT_EQ(room->Size(), size) << delta.ToString();
        // The tile list has to be refitted to the new size, for example six entries for {2, 3}.
        EXPECT_EQ(room->tileIds.size(), static_cast<std::size_t>(size.x * size.y));
        // The UP wall has one piece for each column, so its count follows the width.
        EXPECT_EQ(static_cast<int>(room->Walls(UP).size()), size.x);
        // The next case puts its room on the same cells, so this one is removed first.
        DestroyNow(room->Object());
    }
}

TEST_F(StagingTest, TheLeftWallsBuildingsFollowItsEdge) {
    MovieStudio::Room* room = MakeRoom({5, 5}, {4, 3});
    // The door stands in the room's first column and faces LEFT, so it belongs to the wall that is
    // about to move; the other building stands free inside.
    FakeBuilding door({5, 6}, LEFT);
    FakeBuilding inside({7, 6, 1, 1});
    GameGrid::AddBuilding(door);
    GameGrid::AddBuilding(inside);
    // Both must count as the room's buildings before the drag, or the unmoved one would prove
    // nothing.
    ASSERT_EQ(room->Buildings().size(), 2U);
    room->Scale({-2, 0}, {-1, 0, 0});
    // The door shifts by the drag itself, from x = 5 to 3, and so stays on the wall.
    EXPECT_EQ(door.Position(), (GridPosition{3, 6}));
    EXPECT_EQ(inside.Position(), (GridPosition{7, 6}));
    EXPECT_EQ(room->Position(), (GridPosition{3, 5}));
}

TEST_F(StagingTest, RepaintingACellShowsTheNewTile) {
    auto* floor = SceneObject::Create("Stage")->Add<MovieStudio::Floor>();
    floor->UpdateTile({1, 1}, kTile);
    floor->UpdateTile({2, 1}, kTile);
    // The handler is asked what it shows only after a frame has run; UpdateTile by itself changes
    // the floor's map.
    FrameLoop::Step();
    EXPECT_EQ(floor->tileHandler().ShownTileId({1, 1}), kTile);

    // The count stays the same, and the old tile used to stay on show.
    floor->UpdateTile({1, 1}, kOtherTile);
    FrameLoop::Step();
    EXPECT_EQ(floor->tileMap().at({1, 1}), kOtherTile);
    EXPECT_EQ(floor->tileHandler().ShownTileId({1, 1}), kOtherTile);

    // Tile 0 clears the cell: its entry leaves the list at once, and after the next frame the
    // handler reports 0 for it.
    floor->UpdateTile({2, 1}, 0);
    // Each entry packs the cell and the tile into one value, so a single number is left for {1,
    // 1}.
    EXPECT_THAT(floor->tileIds(), ElementsAre(FloorTileHandler::EncodeTilePosition({1, 1}, kOtherTile)));
    FrameLoop::Step();
    EXPECT_EQ(floor->tileHandler().ShownTileId({2, 1}), 0);
}

TEST_F(StagingTest, ATileInsideARoomGoesToTheRoom) {
    auto* floor = SceneObject::Create("Stage")->Add<MovieStudio::Floor>();
    MovieStudio::Room* room = MakeRoom({5, 5}, {2, 2});
    // SetTile looks for a room at the cell first, while UpdateTile in the test above writes to the
    // floor directly.
    floor->SetTile({6, 5}, kOtherTile);
    EXPECT_THAT(floor->tileIds(), IsEmpty());
    // Room tiles are stored column by column. Cell {6, 5} is {1, 0} inside the room, and with a
    // height of 2 its index is 1 * 2 + 0 = 2.
    EXPECT_THAT(room->tileIds, ElementsAre(kTile, kTile, kOtherTile, kTile));
    // Clearing a cell in a room brings back the room's standard tile and leaves no hole, unlike on
    // the open floor.
    floor->SetTile({6, 5}, 0);
    EXPECT_THAT(room->tileIds, ElementsAre(kTile, kTile, kTile, kTile));
}

TEST_F(StagingTest, AWallBuildingPreviewTurnsToAWallThatTakesIt) {
    const FakeRoom room(GridRect(4, 4, 4, 4));
    GameGrid::AddRoom(const_cast<FakeRoom&>(room));
    auto* preview = SceneObject::Create("Preview")->Add<MovieStudio::Shared::BuildingPreview>();
    preview->setId(kDoor);

    // The facing is set before the position because setPosition is what turns the preview and
    // decides whether it is valid.
    preview->facing = LEFT;
    // The room covers cells 4 to 7 both ways. Cell {5, 7} lies in the top row but not in the left
    // column, so UP takes the door and LEFT cannot.
    preview->setPosition({5, 7});
    EXPECT_EQ(preview->facing, UP);
    EXPECT_TRUE(preview->isValid());
    preview->DrawGizmos();
    const std::vector<Color> valid = Colours();
    // Eighteen is what the twelve edges of a box and a diagonal on each of six sides come to. The
    // count matters because Each also holds for an empty list.
    EXPECT_EQ(valid.size(), 18U);
    EXPECT_THAT(valid, testing::Each(EditorGizmos::Instance().color));

    preview->facing = RIGHT;
    // Away from the room no wall takes the door, so the facing stays as it was set and the preview
    // turns invalid.
    preview->setPosition({1, 1});
    EXPECT_EQ(preview->facing, RIGHT);
    EXPECT_FALSE(preview->isValid());
    preview->DrawGizmos();
    EXPECT_THAT(Colours(), testing::Each(EditorGizmos::Instance().invalidColor));
}

TEST_F(StagingTest, ABuildingShowsTheSidesItFacesInBlue) {
    auto* preview = SceneObject::Create("Preview")->Add<MovieStudio::Shared::BuildingPreview>();
    preview->setId(kBench);
    preview->facing = UP;
    preview->setPosition({2, 2});
    preview->DrawGizmos();
    const std::vector<EditorGizmos::Line> lines = EditorGizmos::Instance().TakeLines();
    ASSERT_EQ(lines.size(), 18U);
    int blue = 0;
    for (const EditorGizmos::Line& line : lines) {
        // The bench's cell begins at z = 2, so 2.5 separates lines on its near side from those on
        // the far side, which is where UP points.
        const bool atLargerZ = line.from.z > 2.5f && line.to.z > 2.5f;
        if (line.color == EditorGizmos::Instance().facingColor) {
            ++blue;
            // A blue line lies wholly on the far side or changes its z along the way; one that
            // stays at z = 2 fails.
            EXPECT_TRUE(atLargerZ || line.from.z != line.to.z) << line.from.z << " " << line.to.z;
        } else {
            EXPECT_EQ(line.color, EditorGizmos::Instance().color);
        }
    }
    // Two top and bottom edges, the two vertical edges and the side's diagonal.
    EXPECT_EQ(blue, 5);
}

TEST_F(StagingTest, AWallpaperPreviewNeedsAWall) {
    auto* preview = SceneObject::Create("Preview")->Add<MovieStudio::Shared::WallpaperPreview>();
    preview->setPosition({2, 2});
    preview->DrawGizmos();
    const std::vector<Color> bare = Colours();
    // Without a wall the cell gets four lines, all in the invalid colour.
    EXPECT_EQ(bare.size(), 4U);
    EXPECT_THAT(bare, testing::Each(EditorGizmos::Instance().invalidColor));

    preview->setPosition({25, 2});
    preview->DrawGizmos();
    // At this cell nothing is drawn, not even the invalid outline.
    EXPECT_THAT(Colours(), IsEmpty());

    FakeRoom room(GridRect(4, 4, 4, 4));
    GameGrid::AddRoom(room);
    preview->setPosition({4, 5});
    // The wall is given by hand after the position, so the drawing is checked with exactly one
    // wall.
    preview->walls = {{&room, LEFT, RoomWallSide::Inside}};
    preview->DrawGizmos();
    EXPECT_EQ(Colours().size(), 12U);
}

TEST_F(StagingTest, AnActorDescriptionKeepsOnlyKnownItems) {
    const auto* actor = GameData::Find<MovieStudio::MovieActorDescription>(9000001).Get();
    EXPECT_EQ(actor->gender, Gender::MALE);
    EXPECT_EQ(actor->bodySize, 70);
    EXPECT_EQ(actor->outfit, OutfitType::Formal);
    // The data lists 181001 and 181999. The second has no description, so it is dropped while the
    // actor still loads.
    ASSERT_EQ(actor->items().size(), 1U);
    EXPECT_EQ(actor->items().front()->id, 181001);

    const auto bare =
        GameData::Parse<MovieStudio::MovieActorDescription>(R"(<movieActor id="9000002" gender="FEMALE"/>)");
    EXPECT_THAT(bare->items(), IsEmpty());
    EXPECT_EQ(bare->bodySize, 0);
    EXPECT_EQ(bare->Name(), "-- New Actor --");
    const std::string written = GameData::Write(*bare, "movieActor");
    // Fields that hold their default are not written, so an empty item list and a body size of 0
    // leave no trace.
    EXPECT_EQ(written.find("items"), std::string::npos) << written;
    EXPECT_EQ(written.find("bodySize"), std::string::npos) << written;

    // An unknown number is dropped quietly, but text that is no number at all makes parsing fail.
    EXPECT_ANY_THROW(GameData::Parse<MovieStudio::MovieActorDescription>(R"(<movieActor id="9000003" items="cap"/>)"));
}

TEST_F(StagingTest, AStagedCharacterIsAMemberOfStaffInExactlyItsClothes) {
    const auto* actor = GameData::Find<MovieStudio::MovieActorDescription>(9000001).Get();
    const Ptr<ActorDescription> game = MovieStudio::MovieActor::CreateActorDescription(*actor);
    EXPECT_EQ(game->faction, ActorFaction::Staff);
    EXPECT_EQ(game->prefabName, "Actors/customer");
    const auto* npc = game->GetItemComponentDescription<NpcComponentDescription>();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->id, 6);
    EXPECT_EQ(npc->animationTriggersId, 1950);
    // A single entry leaves no other look that the character could be given.
    ASSERT_EQ(npc->defaultCustomizationDescriptions.size(), 1U);
    const DefaultCustomizationDescription& look = *npc->defaultCustomizationDescriptions.front();
    EXPECT_EQ(look.gender, Gender::MALE);
    EXPECT_EQ(look.bodySize, 70);
    // The unknown item is left out.
    ASSERT_EQ(look.itemIdsDescriptions.size(), 1U);
    EXPECT_THAT(look.itemIdsDescriptions.front()->itemIds, ElementsAre(181001));
    const auto* human = game->GetItemComponentDescription<HumanComponentDescription>();
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->id, 5);
    // Both controllers are filled in although this actor is male, so they do not depend on the
    // gender.
    EXPECT_EQ(human->maleAnimatorController, "Actors/Controllers/AvatarMaleController");
    EXPECT_EQ(human->femaleAnimatorController, "Actors/Controllers/AvatarFemaleController");
}

TEST_F(StagingTest, EachIdFieldOffersTheDescriptionsOfItsOwnClassAlone) {
    auto* table = SceneObject::Create("Table")->Add<MovieStudio::Building>();
    auto* tile = SceneObject::Create("Tile")->Add<MovieStudio::Shared::TilePreview>();
    auto* actor = SceneObject::Create("Ada")->Add<MovieStudio::MovieActor>();
    auto* stage = SceneObject::Create("Stage")->Add<MovieStudio::Stage>();

    const std::optional<MovieStudio::DescriptionAttribute> building = table->DescriptionAttributeOf("id");
    // The result is empty for a field that holds no description's id, so it is checked before use.
    ASSERT_TRUE(building);
    EXPECT_EQ(building->descriptionType(), typeid(BuildingItemDescription));
    // The superset check allows for other loaded buildings, while the actor's choices further down
    // must be exactly the one loaded.
    EXPECT_THAT(building->Choices(), testing::IsSupersetOf({kDoor, kBench}));
    EXPECT_THAT(building->Choices(), testing::Not(testing::Contains(kTile)));
    EXPECT_TRUE(building->Accepts(kBench));
    EXPECT_FALSE(building->Accepts(kTile)) << "a tile is no building";
    // Zero, the value of an unset id, is refused as well.
    EXPECT_FALSE(building->Accepts(0));

    EXPECT_THAT(tile->DescriptionAttributeOf("id")->Choices(), testing::IsSupersetOf({kTile, kOtherTile}));
    EXPECT_THAT(actor->DescriptionAttributeOf("id")->Choices(), ElementsAre(9000001));
    EXPECT_EQ(stage->DescriptionAttributeOf("season")->descriptionType(), typeid(SeasonDescription));
    EXPECT_FALSE(table->DescriptionAttributeOf("cellX")) << "a cell is no description's id";
    EXPECT_FALSE(stage->DescriptionAttributeOf("showPrizeTentBuilding"));
}

TEST_F(StagingTest, TheStagesFlagsPutUpItsSpecialBuildingsOnceAtTheirPinnedPlacesAndTakeThemDown) {
    auto* stage = SceneObject::Create("Stage")->Add<MovieStudio::Stage>();
    stage->showPrizeTentBuilding = true;
    stage->showChefChallengeBuilding = true;
    stage->Validate();
    // The second call must find the buildings already there; if it added them again, the counts
    // below would be 2.
    stage->Validate();
    const auto placeholdersOf = [stage](int id) {
        return std::ranges::count(stage->Object()->GetAllInChildren<MovieStudio::Building>(), id,
                                  &MovieStudio::Building::id);
    };
    EXPECT_EQ(placeholdersOf(MovieStudio::Stage::PRIZE_TENT_BUILDING), 1);
    EXPECT_EQ(placeholdersOf(MovieStudio::Stage::CHEF_CHALLENGE_BUILDING), 1);
    const MovieStudio::Building* tent = stage->FindBuilding(MovieStudio::Stage::PRIZE_TENT_BUILDING);
    // Place and facing come from the tent's overridePosition entry in the fixture's data.
    EXPECT_EQ(tent->position(), (GridPosition{10, -3}));
    EXPECT_EQ(tent->facing(), UP);
    EXPECT_EQ(stage->FindBuilding(MovieStudio::Stage::CHEF_CHALLENGE_BUILDING)->position(), GridPosition::Zero())
        << "a building that is pinned nowhere stands at the origin";
    EXPECT_FALSE(stage->HasBuilding(MovieStudio::Stage::DAILY_REWARD_BUILDING)) << "its game data is missing";

    stage->showPrizeTentBuilding = false;
    // Clearing the flag takes effect with Validate. The other flag is still set, so the chef
    // challenge has to stay.
    stage->Validate();
    EXPECT_FALSE(stage->HasBuilding(MovieStudio::Stage::PRIZE_TENT_BUILDING));
    EXPECT_TRUE(stage->HasBuilding(MovieStudio::Stage::CHEF_CHALLENGE_BUILDING));
}

}  // namespace
