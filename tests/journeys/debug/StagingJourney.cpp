/*
 * Opens the staging scene from the debug menu and checks that what is staged there works with the
 * game's own grid, tiles, buildings and animators. One test changes the scene with its buttons and
 * reads the objects back; the other pauses a character's recording and steps through it. Both
 * begin with OpenStaging, because the objects they look up belong to the scene it loads.
 */
#include <algorithm>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/Scenes.h"
#include "game/debug/staging/EditorGizmos.h"
#include "game/debug/staging/StagingActor.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingFloor.h"
#include "game/debug/staging/StagingPreviews.h"
#include "game/debug/staging/StagingRoom.h"
#include "game/debug/tools/AnimationNetworkRecorder.h"
#include "game/orders/truck/FoodTruckSign.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"
#include "tests/support/Journey.h"

using testing::IsEmpty;

namespace {

class StagingJourney : public Journey {
protected:
    StagingJourney() : Journey(LaunchOptions{.isDebug = true}) {}

    void OpenStaging() {
        EnterWorld({.level = 5});
        game.Tap("GotoDebugMenuButton");
        game.WaitFor("DebugMenu/Entries", 3);
        game.Tap("DebugMenu/Tabs/Tools");
        // Drops what entering the world has sent, so that the later checks for an empty list cover
        // the staging alone.
        TakeMethods();
        game.Tap("Scene staging");
        // A longer wait than the menu's, since a whole scene has to load.
        game.WaitFor("StagingMenu/Widen", 10);
        game.Wait(1);
    }

    void Shot(const std::string& name) {
        game.Wait(1);
        KeepShot(name);
    }

    /// Whether a preview of the scene is outlined in red.
    static bool AnOutlineIsRed() {
        using MovieStudio::Shared::EditorGizmos;
        // Draws the outlines into the shared gizmos and takes the lines out at once, so the answer
        // is for the scene as it stands now. A single red line is enough.
        MovieStudio::Shared::StagingOutlines::DrawAll(*Scenes::Find("Stage"));
        const std::vector<EditorGizmos::Line> lines = EditorGizmos::Instance().TakeLines();
        return std::ranges::any_of(lines, [](const EditorGizmos::Line& line) { return line.color == Color::Red(); });
    }

    // Looked up anew at each call and used without a null check, so the scene must be loaded
    // first.
    static MovieStudio::Room& StagedRoom() { return *Scenes::Find("Stage/Room")->Get<MovieStudio::Room>(); }
    static MovieStudio::Floor& StagedFloor() { return *Scenes::Find("Stage")->Get<MovieStudio::Floor>(); }
};

TEST_F(StagingJourney, AStagedRoomGrowsATileChangesAndNothingGoesOnTheWire) {
    OpenStaging();
    // The reference is held through the widening: this same room has to grow, not be replaced by a
    // new one.
    MovieStudio::Room& room = StagedRoom();
    EXPECT_EQ(room.Size(), Vec2Int(4, 3));
    // One wall for each tile of the room's width: 4 here, and 5 once it is widened to 5 by 3.
    EXPECT_EQ(room.Walls(BuildingFacing::UP).size(), 4U);
    const auto* table = Scenes::Find("Stage/Table")->Get<MovieStudio::Building>();
    ASSERT_NE(table->shownBuilding(), nullptr);
    // The staged table must be entered in the game's own grid, not merely be drawn there.
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({3, 3}), table->shownBuilding());
    // The preview starts on a spot where it is not valid, which turns its outline red; moving it
    // further down clears both.
    EXPECT_FALSE(Scenes::Find("Stage/Previews")->Get<MovieStudio::Shared::BuildingPreview>()->isValid());
    EXPECT_TRUE(AnOutlineIsRed());
    // The food truck is away: its sign stands in its place.
    const ::Building* truck = Scenes::Find("Stage/FoodTruck")->Get<MovieStudio::Building>()->shownBuilding();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->Content()->Name(), "Buildings/FoodTruck/Away");
    EXPECT_TRUE(truck->Object()->GetInChildren<FoodTruckSign>(Inactive::Include)->Object()->IsActiveSelf());
    EXPECT_NE(Scenes::Find("Stage/Ada")->Get<MovieStudio::MovieActor>()->gameActor(), nullptr);
    Shot("staging-scene");

    game.Tap("Wider room");
    game.Wait(0.5);
    EXPECT_EQ(room.Size(), Vec2Int(5, 3));
    EXPECT_EQ(room.Walls(BuildingFacing::UP).size(), 5U);
    // The grid has to know of the widening too, and name this very room for the tile.
    EXPECT_EQ(GameGrid::GetRoom({6, 3}), &room);

    game.Tap("Repaint a tile");
    game.Wait(0.5);
    EXPECT_EQ(StagedFloor().tileHandler().ShownTileId({8, 6}), 260003);
    // A second tap brings a different tile, so the button switches between the two ids.
    game.Tap("Repaint a tile");
    game.Wait(0.5);
    EXPECT_EQ(StagedFloor().tileHandler().ShownTileId({8, 6}), 250512);

    game.Tap("Move the preview");
    game.Wait(0.5);
    EXPECT_TRUE(Scenes::Find("Stage/Previews")->Get<MovieStudio::Shared::BuildingPreview>()->isValid());
    EXPECT_FALSE(AnOutlineIsRed());
    Shot("staging-wider-room");
    EXPECT_THAT(TakeMethods(), IsEmpty());

    game.Tap("Back to the game");
    WaitForWorld();
}

TEST_F(StagingJourney, TheStagedCharactersAnimationIsRecordedAndSteppedBackThrough) {
    OpenStaging();
    const auto* recorder = Scenes::Find("Stage/Ada")->Get<AnimationNetworkRecorder>();
    ASSERT_NE(recorder->Animator(), nullptr) << "the recorder found the staged character's animator";
    EXPECT_TRUE(recorder->IsRecording());
    EXPECT_FALSE(recorder->Samples().empty());
    // The step buttons belong to playback and stay away while the recording runs.
    EXPECT_FALSE(game.Shows("RecorderBar/Buttons/Prev"));
    Shot("staging-recording");

    game.Tap("RecorderBar/Pause");
    game.WaitFor("RecorderBar/Buttons/Prev", 2);
    // Held by reference, so the check after Play reads the recording's state at that moment.
    const AnimatorRecording& recording = recorder->Animator()->Recording();
    ASSERT_TRUE(recording.IsPlayingBack());
    // An empty recording would leave no room for the steps that follow.
    EXPECT_LT(recording.StartTime(), recording.StopTime());
    game.Tap("RecorderBar/Buttons/Next");
    game.Tap("RecorderBar/Buttons/Next");
    // Playback begins at the recording's start and each tap moves it by 0.03: two taps forward
    // give 0.06, one back gives 0.03. The tolerance allows for rounding in the float sums.
    EXPECT_NEAR(recorder->Animator()->PlaybackTime(), recording.StartTime() + 0.06f, 1e-4f);
    game.Tap("RecorderBar/Buttons/Prev");
    EXPECT_NEAR(recorder->Animator()->PlaybackTime(), recording.StartTime() + 0.03f, 1e-4f);
    Shot("staging-playing-back");

    // Play leaves the playback and takes up recording again, so both states are checked.
    game.Tap("RecorderBar/Buttons/Play");
    game.Wait(0.5);
    EXPECT_TRUE(recorder->IsRecording());
    EXPECT_FALSE(recording.IsPlayingBack());
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

}  // namespace
