/*
 * Follows rewards from the game's data to the counters that show them. Most tests put loot under a
 * plot's weeds, which must happen before EnterWorld, then clear them and watch the icons, counters
 * and level-up menu. The player's totals can run ahead of what the HUD shows, so the two are
 * checked apart, and some tests restart to see that the result was kept.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/hud/Counters.h"
#include "game/ui/tooltips/ToolTipBase.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Also Managed, as the fixture passes itself as the subscriber of an event.
class RewardsJourney : public Journey, public Managed {
protected:
    /// Makes the weeds on the first plot free to clear, with these loot entries.
    void HideUnderWeeds(const std::string& entries) {
        // The entries are pasted as they are between the removeLoot tags, so they must be whole
        // <entry> elements. The cost of 0 keeps sums plain: 500 coins and a loot of 50 make 550.
        ChangeGameData(R"(<buildingItem id="225001" name="Weeds" prefab="Buildings/Debris/Weeds" sizeX="1" sizeY="1"
                                        permanent="true" static="true">
                            <components><removableBuilding id="1">
                              <removeCost><coin amount="0"/></removeCost>
                              <removeLoot>)" +
                       entries + "</removeLoot></removableBuilding></components></buildingItem>");
    }

    void ClearWeeds() {
        const Vec3 place = As<Building>(GameGrid::GetBuildingAtGridPosition({17, 3}))->Object()->Position();
        // The tap aims at a place in the world, so the camera goes there first and gets two frames
        // to settle.
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        game.Step(2);
        game.Tap(Target::InWorld(place));
        game.Tap("RemoveBuildingMenu/Remove");
    }

    // Finds the bar even while it is hidden.
    float ExpBar() const { return game.Object("LevelMeter").GetInChildren<LoadingBar>(Inactive::Include)->Progress(); }
};

TEST_F(RewardsJourney, ACounterWaitsForItsIconAndItsTargetBouncesWhenThatLands) {
    HideUnderWeeds(R"(<entry><coin min="50"/></entry>)");
    EnterWorld({.coins = 500});
    ClearWeeds();
    EXPECT_EQ(Player().Coins(), 550);

    game.Wait(0.8);
    EXPECT_EQ(game.TextOf("Coins"), "500");
    game.WaitUntil([] { return !FindAllInScene<FlyIcon>().empty(); }, "the launch", 0.5);
    game.Wait(0.4);
    EXPECT_EQ(CoinFlyTarget::Target()->LocalScale().x, 1);
    // The label is on its way from 500 to 550, anywhere from 516 to 524, while the target still
    // has its plain size: the bounce comes later.
    EXPECT_NEAR(CoinsLabel::Instance()->DisplayValue(), 520, 4);

    game.WaitUntil([] { return CoinFlyTarget::Target()->LocalScale().x != 1; }, "the bounce", 0.2);
    game.Wait(1.1);
    EXPECT_THAT(FindAllInScene<FlyIcon>(), IsEmpty());
    EXPECT_EQ(game.TextOf("Coins"), "550");
    EXPECT_EQ(CoinFlyTarget::Target()->LocalScale().x, 1);
}

TEST_F(RewardsJourney, IconsFanOutInTurnAndARestartShowsTheFullTotals) {
    HideUnderWeeds(R"(<entry><coin min="120"/></entry><entry><exp min="25"/></entry>)");
    EnterWorld({.level = 4, .coins = 500});
    std::vector<float> launches;
    Player().LootRewardAppliedEvent.Subscribe(this, [&](LootReward*) { launches.push_back(Frame::Time()); });
    game.Step();
    ClearWeeds();
    // All six rewards are in the scene before any experience shows on the bar.
    EXPECT_THAT(FindAllInScene<Rewardlet>(), SizeIs(6));
    EXPECT_EQ(ExpBar(), 0);

    game.Wait(3);
    ASSERT_THAT(launches, SizeIs(6));
    // Six launches leave five gaps, so the mean gap must be 0.18 to 0.22 seconds.
    EXPECT_NEAR((launches.back() - launches.front()) / 5, 0.2, 0.02);
    EXPECT_THAT(FindAllInScene<Rewardlet>(), IsEmpty());
    EXPECT_EQ(game.TextOf("Coins"), "620");
    EXPECT_THAT(ExpBar(), FloatNear(25.0f / 90, 0.001f));

    RestartIntoWorld();
    EXPECT_EQ(game.TextOf("Coins"), "620");
    EXPECT_THAT(ExpBar(), FloatNear(25.0f / 90, 0.001f));
}

TEST_F(RewardsJourney, ALevelShowsItsUnlocksAndThenPaysItsRewards) {
    // Level 1 takes 15 experience, so 19 reach level 2 with the 4 left over that are checked at
    // the end.
    HideUnderWeeds(R"(<entry><exp min="19"/></entry>)");
    EnterWorld({.coins = 500, .cash = 10});
    ClearWeeds();
    game.WaitFor("Unlocks:");
    // Drops the calls made so far, so that the LevelUp command stands alone when the commands are
    // taken below.
    TakeMethods();
    EXPECT_EQ(game.TextOf("NewLevel"), "2");
    EXPECT_FALSE(game.Shows("SettingsButton"));

    const SceneObject& unlocks = game.Object("UnlockGrid");
    ASSERT_GE(unlocks.ChildCount(), 2);
    // The entries appear one after another, each within half a second of the last, and Next stays
    // away until they are through.
    for (SceneObject* entry : unlocks.Children()) {
        game.WaitUntil([&] { return entry->IsActiveSelf(); }, "the next unlock", 0.5);
        EXPECT_TRUE(game.Shows("Waiting"));
        EXPECT_FALSE(game.Shows("Next"));
    }
    // Escape must not close the menu: Next is still there to be tapped.
    game.PressKey(Key::Escape);
    game.Tap("Next");
    game.WaitFor("Collect Rewards");
    EXPECT_THAT(game.VisibleTexts(), Contains(testing::HasSubstr("100")));
    // The level is not yet taken while its rewards are on offer. That happens when they are
    // collected.
    EXPECT_EQ(Player().LevelNumber(), 1);

    game.Tap("Collect Rewards");
    EXPECT_TRUE(game.Shows("SettingsButton"));
    EXPECT_EQ(game.TextOf("LevelNumber"), "2");
    // The counter still shows the old sum, and reaches 600 only after the icons have flown.
    EXPECT_EQ(game.TextOf("Coins"), "500");
    game.WaitUntil([] { return FindAllInScene<FlyIcon>().size() == 2; }, "the flight", 2);
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("Coins"), "600");
    EXPECT_EQ(game.TextOf("Cash"), "12");
    EXPECT_EQ(Player().Exp(), 4);

    const std::vector<JsonValue> commands = TakeCommands();
    ASSERT_THAT(commands, SizeIs(1));
    EXPECT_EQ(commands[0]["method"].AsString(), "LevelUp");
    EXPECT_EQ(commands[0]["levelId"].AsInt(), 12002);
    RestartIntoWorld();
    EXPECT_EQ(game.TextOf("LevelNumber"), "2");
    EXPECT_EQ(game.TextOf("Coins"), "600");
}

TEST_F(RewardsJourney, TwoLevelsAtOnceAreShownOneAfterTheOther) {
    ChangeGameData(R"(<level id="12003" level="3" exp="55"/>)");
    EnterWorld();
    // Level 1 takes 15 and level 2 takes 30, so 45 fills both exactly.
    Player().AddExp(45);
    for (const char* level : {"2", "3"}) {
        game.WaitFor("Next");
        EXPECT_EQ(game.TextOf("NewLevel"), level);
        game.Tap("Next");
        game.Tap("Collect Rewards");
    }
    game.Wait(3);
    EXPECT_FALSE(game.Shows("LevelUpMenu"));
    EXPECT_TRUE(game.CanTap("SettingsButton"));
    EXPECT_EQ(Player().LevelNumber(), 3);
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
}

TEST_F(RewardsJourney, ALevelOfManyUnlocksFitsTheWindowAsItChangesItsSize) {
    EnterWorld({.level = 14});
    // Just what the current level takes, for a single step up.
    Player().AddExp(Player().Level()->exp);
    game.WaitFor("Next");
    // Measures the title where it stands at the call, in the screen's pixels, so a new size needs
    // a frame before it is asked again.
    const auto leftEdge = [this] {
        const SceneObject& title = game.Object("LevelUpMenu/Entries/PageTitle");
        return InterfaceRoot::Of(title)->WorldToScreen(Vec3(WidgetBounds(title)->Min(), 0)).x;
    };
    // Its title keeps a margin from the edge, in pixels, rather than touching it.
    constexpr float kMargin = 16;
    EXPECT_GE(leftEdge(), kMargin);
    // Going back to 1024x768 shows that the wide layout leaves nothing behind.
    for (const auto& [width, height] : {std::pair(1024, 768), {2560, 1080}, {1024, 768}}) {
        Screen::SetSize(width, height);
        game.Step();
        EXPECT_GE(leftEdge(), kMargin) << width << "x" << height;
    }
    // Its title, high above the band, stays clear of the coins in the narrow window.
    ExpectWholeAtEverySize("the level-up menu", [this](const std::string& size) { KeepShot("level-up-" + size); });
}

TEST_F(RewardsJourney, UnlocksShowOneToolTipAtATime) {
    HideUnderWeeds(R"(<entry><exp min="15"/></entry>)");
    EnterWorld();
    ClearWeeds();
    game.WaitFor("Next");
    const std::vector<SceneObject*> entries = game.Object("UnlockGrid").Children();

    // New land comes first, and decorations last.
    for (SceneObject* entry : {entries.front(), entries.back()}) {
        game.Tap(entry);
        game.Wait(1);
        // On the second round this also shows that the first entry's tool tip gave way to the new
        // one.
        ASSERT_THAT(FindAllInScene<ToolTipBase>(), SizeIs(1));
        EXPECT_TRUE(FindAllInScene<ToolTipBase>()[0]->Object()->IsInside(entry));
    }
    // Counted from the last tap, the tool tip is still there at 3.2 seconds and gone by 3.6.
    game.Wait(2.2);
    EXPECT_THAT(FindAllInScene<ToolTipBase>(), SizeIs(1));
    game.Wait(0.4);
    EXPECT_THAT(FindAllInScene<ToolTipBase>(), IsEmpty());
}

TEST_F(RewardsJourney, RandomDropsComeOnceEachEvenAcrossARestart) {
    // Level 2 takes 30 experience and has two buckets, which are due at 10 and 20.
    EnterWorld({.level = 2});
    // Gives experience as a random drop, waits until it is applied, and returns the methods called
    // since the last take.
    const auto serve = [&](int exp) {
        Rewardlet::CreateFromLoots(Make<Loots>(LootRewards{Make<LootExpReward>(exp)}), GameGround::Instance()->Object(),
                                   /*randomDrop=*/true, nullptr);
        game.Wait(2);
        EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
        return TakeMethods();
    };
    // Clears what entering the world called, so that the first serving's list holds only its own.
    // The same is done after the restart.
    TakeMethods();
    EXPECT_THAT(serve(9), ElementsAre("CreateRandomDrop"));
    EXPECT_THAT(serve(1), ElementsAre("PickRandomDropReward"));
    RestartIntoWorld();
    TakeMethods();
    // The experience outlives the restart: the total goes from 10 to 19, where nothing is due, and
    // then to 20, where the second bucket is.
    EXPECT_THAT(serve(9), IsEmpty());
    EXPECT_THAT(serve(1), ElementsAre("PickRandomDropReward", "CreateRandomDrop"));
}

}  // namespace
