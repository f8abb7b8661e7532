/*
 * Checks by name which look each building displays, which templates the scene object database
 * holds, how many widgets follow a look, and where two signs fall on the screen. LookOf reads the
 * building's present content while IsKept asks the database, so a town can show the right look and
 * still fail for having built another. The longer tests carry one building or town through a level
 * gained, works begun, time skipped or a restart, and each expectation rests on the state that the
 * step before it left. Pictures are kept on the way, and nothing is asserted about them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"

// A building whose state asks for another look than its item's own builds only that one as the town comes, and keeps
// no template of a look that nothing shows; a change of state still brings the look it asks for.

namespace {

constexpr int kFishermansHut = 250302;
constexpr int kClubHut = 250303;
constexpr int kTradingStall = 500010;
constexpr int kFoodTruck = 204004;
constexpr int kTvCrewSet = 204019;
constexpr int kPrizeTent = 204020;
constexpr int kBillboard = 204023;

struct Looks {
    int kind;
    std::string shown;
    /// The item's own, which the state does not show.
    std::string own;
};

class BuildingLooksJourney : public Journey {
protected:
    // Reads the content afresh on each call, since a change of state replaces it. The building has
    // to stand in the town, for the result of the search is used unchecked.
    static std::string LookOf(int kind) { return TownRoads::FindBuilding(kind)->Content()->Name(); }
    static bool IsKept(const std::string& look) { return SceneObjectDatabase::Instance()->IsSceneObjectCached(look); }

    /// A picture of the building, for whoever looks at the looks.
    void KeepShotOfBuilding(int kind, std::string_view name) {
        const Vec3 place = TownRoads::FindBuilding(kind)->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        game.Wait(0.2);
        KeepShot(name);
    }

    /// The badges that follow the building's look.
    static int BadgesOn(int kind) {
        // Compared by address below, so a badge that still follows a look since replaced is not
        // counted.
        const SceneObject* look = TownRoads::FindBuilding(kind)->Content();
        int count = 0;
        // The search runs over every root and takes in inactive widgets, so a badge counts
        // wherever it hangs and even while it is hidden.
        for (SceneObject* root : RootObjects()) {
            for (const UIFollow* follow : root->GetAllInChildren<UIFollow>(Inactive::Include)) {
                count += follow->Target() == look ? 1 : 0;
            }
        }
        return count;
    }
};

}  // namespace

TEST_F(BuildingLooksJourney, ATownBuildsOnlyTheLooksThatItsBuildingsShowAndALevelStillChangesThem) {
    EnterWorld({.level = 3});
    const std::vector<Looks> locked = {
        {kFishermansHut, "Buildings/Landmarks/FishermansHutRuin", "Buildings/Landmarks/FishermansHut"},
        {kClubHut, "Buildings/Guilds/FoodClubHutLot", "Buildings/Guilds/FoodClubHut"},
        {kTradingStall, "Buildings/Market/TradingStallLot", "Buildings/Market/TradingStall"},
        {kFoodTruck, "Buildings/FoodTruck/Unbuilt", "Buildings/FoodTruck/Level1"},
        {kTvCrewSet, "Buildings/Events/TVCrewSetLocked", "Buildings/Events/TVCrewSet"},
        {kPrizeTent, "Buildings/Promotions/PrizeTentLocked", "Buildings/Promotions/PrizeTent"},
        {kBillboard, "Buildings/Adverts/BillboardLocked", "Buildings/Adverts/Billboard"},
    };
    for (const Looks& looks : locked) {
        EXPECT_EQ(LookOf(looks.kind), looks.shown);
        // This has to be asked before the level is gained, because from then on the tent's own
        // look is rightly wanted.
        EXPECT_FALSE(IsKept(looks.own)) << looks.own << " was built for nothing";
    }
    KeepShotOfBuilding(kPrizeTent, "looks-locked");

    LevelUpByTheMenu();
    game.Wait(1);
    EXPECT_EQ(LookOf(kPrizeTent), "Buildings/Promotions/PrizeTent");
    EXPECT_EQ(LookOf(kTvCrewSet), "Buildings/Events/TVCrewSetLocked") << "it opens a level later";
    EXPECT_FALSE(LookOf(kBillboard).ends_with("Locked")) << "the level that opens the billboard shows it open";
    // An OK that is still up would stand in the pictures, so it is tapped away first; its absence
    // is no failure.
    if (game.Shows("OK")) {
        game.Tap("OK");
    }
    KeepShotOfBuilding(kPrizeTent, "looks-unlocked");
    KeepShotOfBuilding(kBillboard, "billboard-unlocked");
}

TEST_F(BuildingLooksJourney, TheClubHutShowsItsWorksAndItsWrappingAfterARestart) {
    EnterWorld({.level = 8, .coins = 3000});
    game.Wait(1);
    EXPECT_EQ(LookOf(kClubHut), "Buildings/Guilds/FoodClubHutLot")
        << "the hut that may be built is still a lot under its hammer, not a hut that looks finished";
    KeepShotOfBuilding(kClubHut, "club-hut-buildable");
    TownRoads::TapBuilding(game, kClubHut);
    game.Tap("BuildableRepairMenu/Build");
    game.WaitFor("BuildableBuildingIndicator");
    EXPECT_EQ(LookOf(kClubHut), "Buildings/Site/Construction3x3");

    RestartIntoWorld();
    game.Wait(1);
    EXPECT_EQ(LookOf(kClubHut), "Buildings/Site/Construction3x3");
    // The restart builds the town with the works already under way, so the finished hut has had no
    // reason to be built yet.
    EXPECT_FALSE(IsKept("Buildings/Guilds/FoodClubHut"));
    KeepShotOfBuilding(kClubHut, "club-hut-works-after-restart");

    // Fifteen minutes, in seconds; the indicator's going then tells that the works are over before
    // the look is read.
    game.Skip(900);
    game.WaitUntilGone("BuildableBuildingIndicator");
    EXPECT_EQ(LookOf(kClubHut), "Buildings/Site/Wrapped3x3");
    EXPECT_EQ(BadgesOn(kClubHut), 1) << "the wrapping's label";
    RestartIntoWorld();
    game.Wait(1);
    EXPECT_EQ(LookOf(kClubHut), "Buildings/Site/Wrapped3x3");
    // Exactly one catches both a label forgotten at the start (0) and one added twice (2).
    EXPECT_EQ(BadgesOn(kClubHut), 1) << "a wrapping built with the town gets its label too, once";
    KeepShotOfBuilding(kClubHut, "club-hut-wrapped-after-restart");
}

namespace {

/// The round signs on the look, as the camera shows them: the middle of each on the screen, and half its height there.
struct SignOnScreen {
    Vec2 middle;
    float radius = 0;
};

// Walks the whole tree below the object, parents before their children, and appends to the list,
// so the caller passes an empty one. The object itself is not tested for the name.
void CollectSigns(const SceneObject& object, const Camera& camera, std::vector<SignOnScreen>& signs) {
    for (const SceneObject* child : object.Children()) {
        if (child->Name() == "Sign") {
            const Vec3 middle = camera.WorldToScreen(child->Position());
            // Half the sign's world height above its middle: a sign scaled to 2 is measured from a
            // point 1 higher. Both points go through the camera, so the radius comes out in the
            // same units as the distance between the signs.
            const Vec3 top = camera.WorldToScreen(child->Position() + Axis::kUp * (child->WorldScale().y * 0.5f));
            signs.push_back({Vec2(middle.x, middle.y), std::abs(top.y - middle.y)});
        }
        CollectSigns(*child, camera, signs);
    }
}

}  // namespace

TEST_F(BuildingLooksJourney, ALotThatSaysWhatWillStandThereShowsItsSignBesideTheHammersNotOverIt) {
    EnterWorld({.level = 2});
    for (const int kind : {kTradingStall, kClubHut}) {
        const Vec3 place = TownRoads::FindBuilding(kind)->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        // The camera needs these frames to arrive, as the signs are projected through it next.
        game.Wait(0.2);
        std::vector<SignOnScreen> signs;
        CollectSigns(*TownRoads::FindBuilding(kind)->Content(), *Camera::Main(), signs);
        // An assertion that ends the test, since the two signs are indexed below.
        ASSERT_EQ(signs.size(), 2u) << LookOf(kind);
        const float apart = std::abs(signs[0].middle.x - signs[1].middle.x);
        // Two equal signs of radius 20 would just touch at 40 apart; more than 30 is asked, so a
        // slight overlap at the rims passes but one sign over the other does not.
        EXPECT_GT(apart, std::max(signs[0].radius, signs[1].radius) * 1.5f) << LookOf(kind);
    }
}
