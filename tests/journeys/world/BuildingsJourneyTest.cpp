#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/Journey.h"

namespace {

using testing::Contains;

constexpr int kStump = 225002;
constexpr int kHut = 250302;

/// Stands in for the component that owns a building's levels.
class LevelsComponent : public Item::ItemComponent, public BuildableBuildingLevelsInterface {
public:
    explicit LevelsComponent(ItemComponentDescription* description) : ItemComponent(description) {}
    // Hands out the same level whatever is asked of the building, which is enough for a test that
    // restarts one level's works.
    BuildableBuildingDataInterface* GetBuildableBuildingData() const override { return level; }

private:
    // PT1M is one minute. The two prefabs are the looks that the test expects during the works and
    // after them.
    const Ptr<BuildableBuildingLevelDescription> level = GameData::Parse<BuildableBuildingLevelDescription>(
        R"(<level buildTime="PT1M" constructionPrefab="Buildings/Site/Construction1x1"
                  completePrefab="Buildings/Site/Wrapped1x1"/>)");
};

class LevelsDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override { return Make<LevelsComponent>(this); }
};

class BuildingsJourney : public Journey {
protected:
    /// The player's own: there is debris on the land for sale too.
    static Building* Find(int kind) {
        // Goes by way of the player's item, so the player must own one of this kind.
        return BuildingManager::Instance()->GetBuildingWithBuildingItem(Player().FindItem(kind));
    }

    static std::string LookOf(int kind) { return Find(kind)->Content()->Name(); }

    void TapBuilding(int kind) {
        const Vec3 place = Find(kind)->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        // Whoever strolls past would take the tap.
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            // They are not woken again here, so the town stays without its strollers for the rest
            // of that visit.
            actor->SetActive(false);
        }
        // Lets the camera arrive before the tap is aimed at the building's place on the screen.
        game.Wait(0.2);
        game.Tap(Find(kind)->Content());
    }

    void StartTheHut() {
        EnterWorld({.level = 6, .coins = 1000, .cash = 100});
        game.Wait(1);
        TapBuilding(kHut);
        game.Tap("BuildableRepairMenu/Build");
        game.WaitFor("BuildableBuildingIndicator");
        // The hut costs 400 of the 1000 coins.
        EXPECT_EQ(Player().Coins(), 600);
        EXPECT_THAT(TakeMethods(), Contains("StartBuilding"));
    }
};

TEST_F(BuildingsJourney, WorksRunOnAcrossARestartAndEndInAPresent) {
    StartTheHut();
    RestartIntoWorld();
    game.Wait(1);
    EXPECT_EQ(LookOf(kHut), "Buildings/Site/Construction3x3");
    game.Skip(600);
    game.WaitUntilGone("BuildableBuildingIndicator");
    EXPECT_EQ(LookOf(kHut), "Buildings/Site/Wrapped3x3");

    // Drops the methods recorded so far, so that the count below covers the opening alone.
    TakeMethods();
    TapBuilding(kHut);
    // Clicks on every frame until the hut is completed, so the single CompleteBuilding expected
    // below also shows that eager clicking does not send it twice. After 200 frames the loop gives
    // up and the expectations fail instead of the test hanging.
    for (int frame = 0; !Find(kHut)->IsBuildingCompleted() && frame < 200; ++frame) {
        Find(kHut)->Object()->Send("OnClick");
        game.Step();
    }
    EXPECT_THAT(TakeMethods(), Contains("CompleteBuilding").Times(1));
    // The 100 of the start and 5 from the present.
    EXPECT_EQ(Player().Cash(), 105);
    RestartIntoWorld();
    EXPECT_EQ(LookOf(kHut), "Buildings/Landmarks/FishermansHut");
}

/// However long the works have left, the time stands beside the hammer, in a bubble that holds the two snugly.
TEST_F(BuildingsJourney, TheCountdownKeepsItsTimeBesideTheHammer) {
    StartTheHut();
    const auto rectOf = [this](const char* path) { return game.Object(path).Get<Widget>()->WorldRect(); };
    // The hut takes ten minutes.
    for (const double skip : {0.0, 540.0, 57.0}) {
        game.Skip(skip);
        game.Step();
        const SceneObject& time = game.Object("BuildableBuildingIndicator/Bubble/Label");
        // The text as printed, not the label's box, which may be wider; the matrix brings it into
        // the world's coordinates, where the other two rectangles already are.
        const Rect printed = TransformRect(time.WorldMatrix(), time.Get<Label>()->PrintedRect());
        const Rect hammer = rectOf("BuildableBuildingIndicator/Bubble/Icon");
        const Rect bubble = rectOf("BuildableBuildingIndicator/Bubble");
        const std::string shown = game.TextOf("BuildableBuildingIndicator/Bubble/Label");
        // With a hammer 40 wide, the text must begin less than 20 after it and end less than 40
        // before the bubble's right edge.
        EXPECT_LT(printed.x - hammer.Max().x, hammer.width / 2) << shown;
        EXPECT_LT(bubble.Max().x - printed.Max().x, hammer.width) << shown;
        // The intersection equals the text's rectangle only when the bubble holds all of it.
        EXPECT_TRUE(bubble.Intersection(printed) == printed) << shown;
    }
}

TEST_F(BuildingsJourney, APresentThatWaitsAtTheStartDrawsTheCamera) {
    // Gives the camera two seconds to travel, then asks whether it looks at a point within 2 units
    // of the hut.
    const auto looksAtTheHut = [this] {
        game.Wait(2);
        const Vec3 focus = GameGround::Instance()->GetMoveCamera()->GetFocusedGroundPoint().value();
        return glm::distance(focus, Find(kHut)->Object()->Position()) < 2;
    };
    StartTheHut();
    RestartIntoWorld();
    game.Skip(600);
    EXPECT_FALSE(looksAtTheHut()) << "it was still being built at the start";

    RestartIntoWorld();
    EXPECT_TRUE(looksAtTheHut());
    TapBuilding(kHut);
    // Once the hut is completed no present waits, so the next start has nothing to draw the camera
    // to.
    game.WaitUntil([] { return Find(kHut)->IsBuildingCompleted(); });
    FlushJournal();
    RestartIntoWorld();
    EXPECT_FALSE(looksAtTheHut());
}

TEST_F(BuildingsJourney, WorksCanBeSkippedForCash) {
    StartTheHut();
    // The menu has to be gone, or it would lie over the hut that is tapped next.
    game.WaitUntilGone("BuildableRepairMenu");
    TapBuilding(kHut);
    game.Tap("AppointmentSkipMenu/Skip");
    // The second tap comes only if the first has not brought the wrapping.
    if (LookOf(kHut) != "Buildings/Site/Wrapped3x3") {
        game.Tap("AppointmentSkipMenu/Skip");
    }
    EXPECT_EQ(LookOf(kHut), "Buildings/Site/Wrapped3x3");
    EXPECT_LT(Player().Cash(), 100);
    EXPECT_THAT(TakeMethods(), Contains("SkipBuilding"));
}

TEST_F(BuildingsJourney, ALevelledBuildingGoesBackIntoTheWorksOfItsLevel) {
    constexpr int kTower = 259001;
    ChangeGameData(R"(<buildingItem id="259001" sizeX="1" sizeY="1" prefab="Buildings/Garden/StreetLamp">
        <components><multiLevelBuildableBuilding id="1"/></components></buildingItem>)");
    EnterWorld();
    const auto kind = GameData::Find<BuildingItemDescription>(kTower);
    // The levels have to be described before the item is created from its kind, as the item's
    // components come from these descriptions.
    kind->AddItemComponentDescription<LevelsDescription>(2);
    const Ptr<Item::BuildingItem> tower = kind->CreateBuildingItem();
    Player().AddItem(tower);
    tower->SetDefaultLayout({8, 8}, BuildingFacing::LEFT);
    // Set as built first, so that Restart is seen to turn a finished building back into an
    // unfinished one.
    tower->CreateBuildingOnMap(true, 1)->SetBuilt();
    game.Step();

    tower->FindComponent<MultiLevelBuildableBuildingComponent>()->Restart(NowUtc(), 60);
    EXPECT_FALSE(Find(kTower)->IsBuildingCompleted());
    EXPECT_EQ(LookOf(kTower), "Buildings/Site/Construction1x1");
    // One second past the 60 that the works were given.
    game.Skip(61);
    game.Step();
    EXPECT_EQ(LookOf(kTower), "Buildings/Site/Wrapped1x1");
}

TEST_F(BuildingsJourney, ALockedBuildingNamesItsLevelAndDebrisIsCleared) {
    EnterWorld({.coins = 100});
    game.Wait(1);
    TapBuilding(kHut);
    game.WaitFor("Unlocks at level 6");
    game.Tap("BuildableLockedMenu/Close");

    // The reference empties when the building is destroyed, which is what the wait below watches
    // for; the cell is noted beforehand because it is still needed afterwards.
    const Ref<Building> stump = Find(kStump);
    const GridPosition cell = stump->Position();
    TapBuilding(kStump);
    game.WaitFor("Clear Old Stump?");
    game.Tap("RemoveBuildingMenu/Remove");
    // The ground is free at once, before the stump itself has vanished.
    EXPECT_TRUE(GameGrid::IsGridPositionWalkableAndUnoccupied(cell));
    game.WaitUntil([&] { return !stump; }, "the stump to vanish");
    // Clearing costs 25 of the 100 coins.
    EXPECT_EQ(Player().Coins(), 75);
    EXPECT_THAT(TakeMethods(), Contains("RemoveBuilding"));

    RestartIntoWorld();
    EXPECT_FALSE(GameGrid::GetBuildingAtGridPosition(cell));
}

TEST_F(BuildingsJourney, ALayoutsPictureIsTakenWithoutMovingTheCamera) {
    EnterWorld();
    const SceneObject* camera = GameGround::Instance()->GetMoveCamera()->Object();
    const Vec3 before = camera->Position();
    const Ptr<Texture> picture = LayoutManager::Instance()->LoadOrCreateScreenshotForLayout(1);
    EXPECT_EQ(camera->Position(), before);
    EXPECT_EQ(picture->Width(), 200);
    // The picture was also stored, and reads back pixel for pixel.
    EXPECT_EQ(LayoutManager::LoadScreenshotFromPrefs(1)->Pixels(), picture->Pixels());
    EXPECT_FALSE(LayoutManager::Instance()->LoadOrCreateScreenshotForLayout(2));
}

}  // namespace
