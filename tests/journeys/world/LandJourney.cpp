/*
 * Plays through the land around the plot: moving the camera, buying expansions, clearing them,
 * walking paths across them and visiting another player's world. LandJourney enters the world with
 * 500 coins and discards the methods sent at the start, so each test sees its own traffic. Buying
 * goes by TapSign, which brings an area's sign into view and opens its menu, and two taps on Buy.
 * Coins, locked areas, paths and grid lines are then checked, in places again after a restart. A
 * last test without that setup loads a record whose building lies off the grid.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingItemLayout.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/ground/PlayingModes.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/paths/PedestrianWaypointsManager.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kCloverCorner = 15002;
constexpr int kDaisyPatch = 15003;
constexpr int kOldOrchard = 15006;
constexpr int kFerryField = 15007;
/// A stake, a shovel and an energy drink, which served orders bring.
constexpr int kLandMaterials[] = {49005, 49006, 49007};

// Also Managed, so that a test can subscribe itself to the ground's events and unsubscribe by the
// same pointer.
class LandJourney : public Journey, public Managed {
protected:
    void SetUp() override {
        EnterWorld({.coins = 500, .isTutorialDone = true});
        // The fade must have been there, or the wait below would pass before the world had opened.
        EXPECT_NE(ScreenFade::Instance(), nullptr);
        game.WaitUntil([] { return !ScreenFade::Instance(); }, "the fade");
        // Drops what the start has sent, so later checks for exact or empty lists cover the test's
        // own actions.
        TakeMethods();
    }

    static MoveCamera& View() { return *GameGround::Instance()->GetMoveCamera(); }
    // Throws if the camera is not looking at any ground point, which ends the test instead of
    // comparing with a made-up position.
    static Vec3 Focus() { return View().GetFocusedGroundPoint().value(); }
    // The id must exist in the game data, as the description is dereferenced. The area itself may
    // be null, as it is for bought land after a restart.
    static ExpansionArea* Area(int id) {
        return ExpansionManager::Instance()->FindExpansionArea(*GameData::Find<ExpansionDescription>(id));
    }

    void LookAt(const SceneObject& object) {
        // Grid x and y lie along world x and z, so the object's height is left out. The camera
        // must have arrived before the caller taps, hence the steps that follow.
        View().CenterZoomRotate(object.Position().x, object.Position().z, {}, {}, {}, 0);
        game.Step(2);
    }
    void TapSign(int id) {
        LookAt(*Area(id)->Object());
        // Aims one unit above the area's origin, to hit the upright sign and not the ground at its
        // foot.
        game.Tap(Target::InWorld(Area(id)->Object()->Position() + Axis::kUp));
        game.Wait(0.5);
    }

    /// The land menu's height, and the room above its first price (to the land's words) and below it (to the button),
    /// in the menu's own pixels.
    struct PriceRoom {
        float height = 0;
        float above = 0;
        float below = 0;
    };
    // Measures from the first real price. Rectangles are in world units and y grows upwards, so
    // the gap above runs from the price's top edge to the lower edge of the words. Dividing by the
    // scale gives menu pixels: a window 600 high that fills 300 units has a scale of 0.5, and a
    // gap of 20 units counts as 40 pixels.
    PriceRoom RoomAroundThePrices() {
        SceneObject& menu = game.Object("ExpansionMenu");
        const Widget& window = *menu.Get<Widget>();
        const float scale = window.WorldRect().height / window.Height();
        const Rect words = menu.FindChild("Description")->Get<Widget>()->WorldRect();
        const Rect buy = menu.FindChild("Buy")->Get<Widget>()->WorldRect();
        for (SceneObject* entry : menu.FindChild("Costs")->Children()) {
            // Hidden entries and the "Sample" templates sit among the prices and would give the
            // wrong rectangle.
            if (entry->IsActiveInScene() && !entry->Name().starts_with("Sample")) {
                const Rect price = entry->Get<Widget>()->WorldRect();
                return {window.Height(), (words.y - price.Max().y) / scale, (price.y - buy.Max().y) / scale};
            }
        }
        // Marks the test as failed but lets it run on with zeros, so the comparisons after it may
        // fail too.
        ADD_FAILURE() << "the land menu shows no price";
        return {};
    }
};

TEST_F(LandJourney, TheCameraIsDraggedFlungZoomedAndPulledBack) {
    EXPECT_FALSE(Area(kCloverCorner)->IsLocked());
    EXPECT_TRUE(Area(kOldOrchard)->IsLocked()) << "it touches the first plot at a corner only";

    // A badge that strays under the pointer would take the wheel.
    Menus::IngameUIPanel()->SetActive(false);

    const Vec3 start = Focus();
    // Dragging this point to where the focus was brings it to the middle of the view, so the new
    // focus should be close to it.
    const Vec3 grabbed = start + Vec3(-3, 0, 3);
    game.Press(Target::InWorld(grabbed));
    game.MoveTo(Target::InWorld(start));
    // Holding still before letting go takes the speed out of the drag. The next swipe is released
    // without a rest and has to glide on by more than 2.
    game.Wait(0.2);
    game.Release();
    game.Wait(0.5);
    EXPECT_LT(glm::distance(Focus(), grabbed), 0.8) << "the ground follows the finger, and a rest ends the fling";

    game.Drag(Vec2(800, 400), Vec2(600, 400), 0.2);
    const Vec3 released = Focus();
    game.Wait(2);
    EXPECT_GT(glm::distance(Focus(), released), 2);

    game.TurnWheel(-1);
    game.Wait(1);
    EXPECT_EQ(View().CurrentZoomStep(), 6);

    // Eight swipes of 620 pixels to the left push the view past the edge in x. It may overshoot
    // while dragged, but must return to within 0.05 of the bounds once left alone.
    for (int swipe = 0; swipe < 8; ++swipe) {
        game.Drag(Vec2(950, 400), Vec2(330, 400), 0.3);
    }
    EXPECT_GT(View().OutOfBoundsOffset().x, 1);
    game.Wait(4);
    EXPECT_NEAR(View().OutOfBoundsOffset().x, 0, 0.05);
    // Moving the camera is local and sends nothing to the server.
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(LandJourney, AFingerThatLiftsWhileTheCameraIsTakenFlingsNothing) {
    Menus::IngameUIPanel()->SetActive(false);
    // Worked out before the press, since the drag changes the focus it is measured from.
    const Vec3 sent = Focus() + Vec3(6, 0, -4);
    game.Press(Vec2(800, 400));
    game.MoveTo(Vec2(500, 400), 0.1);
    // Order matters: input goes off in the middle of a fast drag, the camera is sent away, and the
    // finger lifts during that flight. Speed left over from the drag would carry the view past the
    // goal.
    GameGround::Instance()->EnableInput(false);
    View().CenterZoomRotate(sent.x, sent.z, {}, {}, {}, 0.5f);
    game.Release();
    game.Wait(2);
    GameGround::Instance()->EnableInput(true);
    EXPECT_LT(glm::distance(Focus(), sent), 0.05);
}

TEST_F(LandJourney, BoughtLandIsClearedAndOpensItsNeighbours) {
    const GridPosition inside{23, 3};
    const GridPosition weeds{19, 2};
    const GridPosition stump{27, 1};
    // Searches the land's cells for the building with the unlocking animation. It is held in a Ref
    // that tests false once the building is destroyed, which the check after the purchase relies
    // on.
    const Ref<Building> thicket = [] {
        for (const GridPosition cell : Area(kCloverCorner)->GetExpansionDescription().bounds.GetGridPositions()) {
            auto* building = As<Building>(GameGrid::GetBuildingAtGridPosition(cell));
            if (building && building->HasContentAnimation("expansion_spikes_unlock")) {
                return building;
            }
        }
        // The cast gives both returns of the lambda the same type; a bare nullptr would not
        // compile beside a Building*.
        return static_cast<Building*>(nullptr);
    }();
    ASSERT_TRUE(thicket);
    EXPECT_EQ(GamePathFinding::Instance().FindPath({23, -1}, inside), std::nullopt);
    const int coins = Player().Coins();

    TapSign(kCloverCorner);
    game.Tap("ExpansionMenu/Buy");
    // The first tap just asks for confirmation and the coins stay as they are. The second one
    // buys, for 300.
    EXPECT_EQ(Player().Coins(), coins);
    game.Tap("ExpansionMenu/Buy");
    EXPECT_EQ(Player().Coins(), coins - 300);
    // The reward is pending right after the purchase and must have been collected when the
    // clearing is over, three seconds later.
    EXPECT_THAT(Player().GetPendingLootRewards(), testing::Not(IsEmpty()));
    game.Wait(3);

    EXPECT_FALSE(thicket);
    EXPECT_FALSE(game.Shows("ExpansionMenu"));
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    EXPECT_FALSE(Area(kFerryField)->IsLocked());
    // The same route that had no path before the purchase, so the path finder must have taken in
    // the new land.
    EXPECT_NE(GamePathFinding::Instance().FindPath({23, -1}, inside), std::nullopt);

    // The middle of the weeds' cell: (19, 2) becomes x 19.5 and z 2.5.
    game.Tap(Target::InWorld({19.5f, 0.2f, 2.5f}));
    game.Tap("RemoveBuildingMenu/Remove");
    game.Wait(2);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition(weeds), nullptr);

    EXPECT_THAT(TakeMethods(), ElementsAre("PurchaseExpansion", "RemoveBuilding"));
    RestartIntoWorld();
    game.Wait(1);
    EXPECT_EQ(Area(kCloverCorner), nullptr);
    EXPECT_TRUE(GameGrid::IsGridPositionUnlocked(inside));
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition(weeds), nullptr);
    // The stump was never removed, so it must outlast the restart while the weeds stay away. That
    // tells one saved removal from land that merely comes back empty.
    EXPECT_NE(GameGrid::GetBuildingAtGridPosition(stump), nullptr);
}

TEST_F(LandJourney, LandAboveThePlayersLevelOrMeansCannotBeBought) {
    TapSign(kDaisyPatch);
    EXPECT_THAT(game.VisibleTexts(), Contains("Locked until Level 2"));
    EXPECT_FALSE(game.Shows("ExpansionMenu"));
    game.Wait(3);
    EXPECT_FALSE(game.Shows("Locked until Level 2"));

    // One coin short of the price of 600, so that the single coin added below makes the
    // difference.
    Player().SetCoins(599);
    // Raised while the world is running: the sign has to change without a reload.
    Player().SetLevel(Player().GetNextLevel());
    game.Step();
    EXPECT_TRUE(Area(kDaisyPatch)->SignContainer()->FindChild("Unlocked")->IsActiveSelf());
    TapSign(kDaisyPatch);
    EXPECT_TRUE(game.Shows("ExpansionMenu"));
    EXPECT_FALSE(game.CanTap("ExpansionMenu/Buy"));
    // The menu stays open, and its button must notice the new coin by itself.
    Player().AddCoins(1);
    game.Step();
    EXPECT_TRUE(game.CanTap("ExpansionMenu/Buy"));
}

TEST_F(LandJourney, LaterLandTakesTheMaterialsThatOrdersBring) {
    TapSign(kCloverCorner);
    // A price in coins alone has no tooltip, so the window keeps no band for one.
    const PriceRoom coinsAlone = RoomAroundThePrices();
    game.Tap("ExpansionMenu/Buy");
    game.Tap("ExpansionMenu/Buy");
    game.Wait(3);
    while (Player().LevelNumber() < 6) {
        Player().SetLevel(Player().GetNextLevel());
    }
    // Set after the purchase and the level rises, so the sum below starts from a known 5000.
    Player().SetCoins(5000);
    // Level 6 tells him of his recipes' stars.
    game.WaitFor("ProductMasteryUnlockMenu/OK", 3);
    game.Tap("ProductMasteryUnlockMenu/OK");
    game.Wait(1);

    TapSign(kFerryField);
    ASSERT_TRUE(game.Shows("ExpansionMenu"));
    // The menu's own button; each price that he is short of has one too, which pays for it in gems.
    EXPECT_FALSE(game.CanTap(game.Object("ExpansionMenu").FindChild("Buy"))) << "he has the coins, not the materials";
    ExpectEachCostsToolTipClearOfTheMenu("ExpansionMenu", "Costs", 2);
    const PriceRoom withMaterials = RoomAroundThePrices();
    // The menu with materials is 90 pixels taller, and the next checks show that all of it lies
    // above the prices, with the room below unchanged.
    EXPECT_NEAR(withMaterials.height - coinsAlone.height, 90, 1);
    EXPECT_NEAR(withMaterials.above - coinsAlone.above, 90, 1) << "the band for the materials' tooltips";
    EXPECT_NEAR(withMaterials.below, coinsAlone.below, 1);
    EXPECT_LT(coinsAlone.above, 40) << "the coins' card stands close under the land's words";
    // Closed and opened again, so the second visit shows prices that are covered by the materials
    // now added.
    game.PressKey(Key::Escape);
    game.Wait(1);
    for (const int material : kLandMaterials) {
        Player().AddItems(GameData::Find<IngredientItemDescription>(material), 2);
    }
    TapSign(kFerryField);
    ExpectEachCostsToolTipClearOfTheMenu("ExpansionMenu", "Costs", 2);
    // The price asks to be confirmed.
    game.Tap("ExpansionMenu/Buy");
    game.Tap("ExpansionMenu/Buy");
    game.Wait(3);
    EXPECT_EQ(Player().Coins(), 5000 - 3500);
    // Two of each were given and one is left, so the land takes one of each besides its 3500
    // coins.
    for (const int material : kLandMaterials) {
        EXPECT_EQ(Player().GetItemCount(material), 1);
    }
    // The new level's orders go out besides.
    EXPECT_EQ(std::ranges::count(TakeMethods(), "PurchaseExpansion"), 2);
}

// The arrow needs a hold of more than 0.3 and shows by 0.6. Once the finger moves, the press
// counts as a camera drag, and holding on for another 2 must not pick the bench up.
TEST_F(LandJourney, HoldingABuildingShowsTheArrowUntilTheFingerMoves) {
    const Vec3 bench{16, 0.4f, 0.5f};
    game.Press(Target::InWorld(bench));
    game.Wait(0.3);
    EXPECT_FALSE(game.Shows("EditBuildingArrow/Dial"));
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("EditBuildingArrow/Dial"));
    game.MoveTo(Target::InWorld(bench + Vec3(-3, 0, 3)));
    EXPECT_FALSE(game.Shows("EditBuildingArrow/Dial"));
    game.Wait(2);
    game.Release();
    EXPECT_TRUE(GameGround::Instance()->IsPlaying());
}

TEST_F(LandJourney, AFriendsWorldHasNoSignsAndPathsOfItsOwn) {
    const GridPosition farCorner{41, 47};
    EXPECT_EQ(GamePathFinding::Instance().FindPath({0, 0}, farCorner), std::nullopt);

    const Ptr<LocalPlayer> landowner = Make<LocalPlayer>();
    // The friend owns every expansion but one, so that signs and paths can be told from the
    // player's own, where the far corner cannot be reached.
    for (ExpansionDescription* expansion : ExpansionManager::Instance()->ExpansionDescriptions()) {
        if (expansion->id != kCloverCorner) {
            const Ptr<ExpansionItem> land = expansion->CreateExpansionItem();
            // Leaves the land bare, as things standing on it could block the path.
            land->RemoveAllContainedItems();
            landowner->AddItem(land);
        }
    }
    // The viewed player has to be set before the scene loads, because the world is built for that
    // player.
    MainController::Instance()->SetCurrentlyViewedPlayer(landowner);
    Scenes::Load("main");
    game.Wait(0.5);

    EXPECT_NE(GameGround::Instance()->GetGameMode<VisitingMode>(), nullptr);
    // For the player himself this land was open to buy; in a friend's world it counts as locked.
    EXPECT_TRUE(Area(kCloverCorner)->IsLocked());
    EXPECT_NE(GamePathFinding::Instance().FindPath({0, 0}, farCorner), std::nullopt);
}

TEST_F(LandJourney, EveryPavementAndStageCanBeReachedFromThePlot) {
    // These fixed cells are checked even if no pavement waypoint is found.
    std::vector<GridPosition> places{{29, -1}, {30, -1}, {0, -55}};
    for (const PathWaypoint* waypoint : PedestrianWaypointsManager::Instance()->FindWaypoints("pavement")) {
        places.push_back(waypoint->GetGridPosition());
    }
    for (const GridPosition place : places) {
        EXPECT_NE(GamePathFinding::Instance().FindPath({0, 0}, place), std::nullopt) << place.ToString();
    }
}

TEST_F(LandJourney, ModesEndBeforeTheNextStartsAndThePhotoModeLendsItsZoom) {
    GameGround* ground = GameGround::Instance();
    std::vector<std::string> events;
    ground->GameModeEndedEvent.Subscribe(this, [&](GameMode*) { events.emplace_back("ended"); });
    ground->GameModeStartedEvent.Subscribe(this, [&](GameMode*) { events.emplace_back("started"); });
    // Default playing is already on, so this call must raise no event: the list below has a single
    // pair, and it belongs to the photo mode.
    ground->StartDefaultPlayingMode();
    ground->StartGameMode<PhotoMode>();
    EXPECT_THAT(events, ElementsAre("ended", "started"));
    // The handlers write to a local list and the fixture outlives it, so they must go before the
    // test ends.
    ground->GameModeEndedEvent.UnsubscribeAll(this);
    ground->GameModeStartedEvent.UnsubscribeAll(this);

    // Photo mode allows a step and a distance beyond the normal range. Leaving it must pull the
    // camera back to the normal maximum, at step 10.
    View().SetZoomStep(20);
    EXPECT_GT(View().CurrentZoomDistance(), 400);
    ground->StartDefaultPlayingMode();
    EXPECT_FLOAT_EQ(View().CurrentZoomDistance(), View().MaxZoomDistance());
    EXPECT_EQ(View().CurrentZoomStep(), 10);
}

TEST_F(LandJourney, GridLinesCoverTheLandThatIsOwned) {
    SceneObject* lines = GameGround::Instance()->Grid();
    // Shown before the purchase, so the lines must be extended while they are visible.
    lines->SetActive(true);
    TapSign(kCloverCorner);
    game.Tap("ExpansionMenu/Buy");
    game.Tap("ExpansionMenu/Buy");
    // One child for the starting plot and one for the bought land, which is named after the
    // expansion's id.
    ASSERT_EQ(lines->ChildCount(), 2);
    EXPECT_EQ(lines->FindChild("15002")->Position(), Vec3(18, 0, 0));
}

using OddRecordJourney = Journey;

// Built on the plain Journey, because the odd bench must be in the player's record before the
// world is entered, and LandJourney would already have entered it.
TEST_F(OddRecordJourney, BuildingsOffTheGridLoadAndStayInTheRecord) {
    constexpr int kParkBench = 250003;
    const GridPosition nowhere{INT_MAX, INT_MIN};
    EnterWorld({.prepare = [&](LocalPlayer& player) {
        const Ptr<Item::BuildingItem> bench = GameData::Find<BuildingItemDescription>(kParkBench)->CreateBuildingItem();
        // A facing of 77 has no name in the enum, and the cell is far off any land. Loading must
        // neither fail on them nor correct the stored cell.
        bench->SetDefaultLayout(nowhere, static_cast<BuildingFacing>(77));
        player.AddItem(bench);
    }});
    game.Wait(1);
    // Takes the last bench found, the one added above, in case the record holds others of its
    // kind.
    const auto* bench = As<Item::BuildingItem>(Player().FindAllItems(kParkBench).back());
    EXPECT_EQ(bench->GetDefaultLayout()->gridPosition, nowhere);
}

}  // namespace
