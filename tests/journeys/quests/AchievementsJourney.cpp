/*
 * Plays the Trophy Hall in the running game: orders served move achievements on, a reached target
 * brings a notification and a medal over the hall, and collecting in its menu pays the reward. Two
 * more tests level up to hear the speeches that lead to building the hall, and one reads the list
 * in Spanish. A script item that the player owns stands for a speech already heard, so a test
 * removes it to hear that speech. Taking the commands empties them, so Enter() ends by dropping
 * those of the way in.
 */
#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementBuilding.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/quests/achievements/AchievementManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int kTrophyHall = 204014;
constexpr int kAchievementItem = 900001;
constexpr int kOrderUp = 900101;
constexpr int kCrowdPleaser = 900102;
constexpr int kOrderUpTarget = 5;
constexpr int kTrophyHallScript = 300033;
constexpr int kTrophyHallLotScript = 300032;
// Each figure is the step from one level to the next, not a total: 55 brings a player to level 3
// both from a fresh level 2 and after the 30 that took him there.
constexpr int kExpToLevelTwo = 30;
constexpr int kExpToLevelThree = 55;

class AchievementsJourney : public Journey {
protected:
    explicit AchievementsJourney(LaunchOptions options = {}) : Journey(std::move(options)) {
        // Set in the constructor, so that it holds before SetUp() and the test body run, in the
        // derived fixture too.
        keepsAchievementProgress = true;
    }

    void Enter() {
        // The hall is set as built before the world opens, so that a tap on it leads to the
        // achievements and not to building it.
        EnterWorld({.level = 5, .coins = 100, .prepare = [](LocalPlayer& player) {
                        player.FindItem(kTrophyHall)->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                    }});
        FlushJournal();
        TakeCommands();
    }

    /// Earns that much experience, and takes the new level's card and its rewards.
    void LevelUp(int exp) {
        // The experience has to be enough for the next level, or the wait for the card's Next
        // button runs out.
        Player().AddExp(exp);
        game.WaitFor("Next", 5);
        game.Tap("Next");
        game.WaitFor("Collect Rewards", 5);
        game.Tap("Collect Rewards");
    }

    /// Taps on from the speech that shows to its next line, and past that one too.
    void ReadOnThrough(const char* nextLine) {
        // The first line must be on the screen already. The next one has to show before the second
        // tap, or both taps could fall on the first line.
        game.Tap("SpeechMenu/Front/Continue");
        game.WaitFor(nextLine, 2);
        game.Wait(0.5);
        game.Tap("SpeechMenu/Front/Continue");
        game.WaitUntilGone(nextLine, 2);
    }

    /// The medal over the Trophy Hall.
    static bool HasIndicator() {
        Building* hall = AchievementManager::Instance()->GetAchievementBuilding();
        const SceneObject* indicator = hall->Object()->Get<AchievementBuilding>()->CollectionIndicator();
        return indicator && indicator->IsActiveInScene();
    }

    static Achievement* Find(int id) {
        auto* item = As<AchievementItem>(Player().FindItem(kAchievementItem));
        // One list serves the search and the comparison with its end, as iterators of two
        // different lists cannot be compared.
        const auto& all = item->Achievements();
        const auto found =
            std::ranges::find_if(all, [id](const Ptr<Achievement>& each) { return each->description->id == id; });
        return found == all.end() ? nullptr : found->Get();
    }

    /// Those of one achievement, as "method progress".
    std::vector<std::string> TakeAchievementCommands(int id) {
        std::vector<std::string> found;
        // This takes all the commands, also those it does not return, so a second call for another
        // achievement finds nothing of the same orders.
        for (const JsonValue& command : TakeCommands()) {
            const std::string method = command["method"].AsString();
            // One order moves several goals on, as "Crowd Pleaser" counts it too, so the id is
            // needed. It is read only from commands whose method names an achievement.
            if (method.find("Achievement") != std::string::npos && command["achievement"].AsInt() == id) {
                // A progress report is cut down to, say, "ReportAchievementProgress 3". Other
                // commands keep their whole text, in which a test can look for the reward.
                found.push_back(method == "ReportAchievementProgress"
                                    ? method + " " + std::to_string(command["progress"].AsInt())
                                    : command.ToString());
            }
        }
        return found;
    }
};

TEST_F(AchievementsJourney, OrdersServedUpToATargetWinAMedalThatIsCollectedAndKept) {
    Enter();
    for (int served = 1; served < kOrderUpTarget; ++served) {
        ServeAnOrder();
        EXPECT_THAT(TakeAchievementCommands(kOrderUp),
                    testing::ElementsAre("ReportAchievementProgress " + std::to_string(served)));
    }
    EXPECT_FALSE(HasIndicator());

    ServeAnOrder();
    game.WaitFor("AchievementNotification", 5);
    EXPECT_EQ(game.TextOf("AchievementNotification/Name"), "Order Up!");
    EXPECT_TRUE(HasIndicator());
    EXPECT_THAT(TakeAchievementCommands(kOrderUp), testing::ElementsAre("ReportAchievementProgress 5"));

    game.Wait(0.6);
    game.Tap("AchievementNotification");
    game.WaitFor("AchievementMenu", 2);
    EXPECT_EQ(game.TextOf("AchievementMenu/TitleBar/Title"), "Trophy Hall");
    // The score counts a goal as soon as it is reached, while the entry below still says 0 of 3,
    // because that one counts what is collected.
    EXPECT_EQ(game.TextOf("AchievementMenu/Score/Label"), "1/24");
    // The goal is reached and its reward waits: the hall says how it is had.
    EXPECT_TRUE(game.Shows("Reach a goal to win its medal, then tap Collect for its reward."));
    EXPECT_TRUE(game.Shows("AchievementMenu/000/Normal/Collect"));
    EXPECT_EQ(game.TextOf("AchievementMenu/000/Normal/Collected"), "0 of 3 collected");
    EXPECT_FALSE(game.Shows("AchievementMenu/000/Normal/Medals/Slot1/Won"));
    ExpectWholeAtEverySize("the hall with a reward to collect");
    KeepShot("trophy-hall-to-collect");
    const int coins = Player().Coins();
    game.Tap("AchievementMenu/000/Normal/Collect");
    // The balance is compared once no reward is pending, so that the 50 coins have had time to
    // arrive.
    game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); }, "the reward to fly", 5);
    EXPECT_EQ(Player().Coins(), coins + 50);
    // Collected: the medal shines with its tick, and the entry counts it.
    EXPECT_TRUE(game.Shows("AchievementMenu/000/Normal/Medals/Slot1/Won/Collected"));
    EXPECT_FALSE(game.Shows("AchievementMenu/000/Normal/Medals/Slot2/Won"));
    EXPECT_FALSE(game.Shows("AchievementMenu/000/Normal/Collect"));
    EXPECT_EQ(game.TextOf("AchievementMenu/000/Normal/Collected"), "1 of 3 collected");
    ExpectWholeAtEverySize("the hall with a reward collected");
    KeepShot("trophy-hall-collected");
    // The entry has moved on to the next goal, which has counted the same five orders on its way
    // to 25.
    EXPECT_EQ(game.TextOf("AchievementMenu/000/Normal/Name"), "Crowd Pleaser");
    EXPECT_EQ(game.TextOf("AchievementMenu/000/Normal/Progress/Label"), "5/25");
    const std::vector<std::string> collected = TakeAchievementCommands(kOrderUp);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_THAT(collected[0], HasSubstr("CollectAchievementReward"));
    // The reward travels as JSON text inside the JSON command, so its quotes appear escaped.
    EXPECT_THAT(collected[0], HasSubstr(R"(LootCoinRewardNode\",\"count\":50)"));
    game.Tap("AchievementMenu/Close");
    game.WaitUntilGone("AchievementMenu", 2);
    EXPECT_FALSE(HasIndicator());

    RestartIntoWorld();
    EXPECT_TRUE(Find(kOrderUp)->IsRewardCollected());
    EXPECT_EQ(Find(kCrowdPleaser)->ProgressValue(), kOrderUpTarget);
    EXPECT_FALSE(HasIndicator());
    game.Tap("TrophyHall");
    game.WaitFor("AchievementMenu", 2);
    EXPECT_EQ(game.TextOf("AchievementMenu/000/Normal/Name"), "Crowd Pleaser");
    EXPECT_EQ(game.TextOf("AchievementMenu/000/Normal/Collected"), "1 of 3 collected")
        << "the collected reward is kept";
}

TEST_F(AchievementsJourney, AtLevelTwoMarigoldPointsOutTheLotThatLevelThreeOpens) {
    EnterWorld({.level = 1, .prepare = [](LocalPlayer& player) {
                    player.RemoveItem(kTrophyHallLotScript, 1);
                    player.RemoveItem(kTrophyHallScript, 1);
                }});
    constexpr const char* kLot = "See this empty lot? The town is keeping it for a Trophy Hall.";
    game.Wait(1);
    EXPECT_FALSE(game.Shows(kLot));
    LevelUp(kExpToLevelTwo);
    game.WaitFor(kLot, 10);
    constexpr const char* kHow = "Reach level 3 and you can build it. Every goal you reach will win you a medal there.";
    ReadOnThrough(kHow);
    // One script is owned by now and the other still missing: the two levels have a speech each,
    // and hearing the first must not use up the second.
    EXPECT_TRUE(Player().OwnsItem(kTrophyHallLotScript));
    EXPECT_FALSE(Player().OwnsItem(kTrophyHallScript));
    // A tap on the lot says what it waits for, where the lot took the tap and showed nothing.
    game.Tap("TrophyHall");
    game.WaitFor("BuildableLockedMenu", 2);
    EXPECT_THAT(game.TextOf("BuildableLockedMenu/Reason/Level"),
                testing::AllOf(testing::StartsWith("Unlocks at level"), testing::EndsWith("3")));
    game.Tap("BuildableLockedMenu/Close");

    RestartIntoWorld();
    game.Wait(1);
    EXPECT_FALSE(game.Shows(kLot));
    LevelUp(kExpToLevelThree);
    game.WaitFor("Level 3, well done! The Trophy Hall can go up now.", 10);
}

TEST_F(AchievementsJourney, AtLevelThreeMarigoldShowsTheLotWhereTheHallIsBuiltAndOpened) {
    EnterWorld({.level = 2, .prepare = [](LocalPlayer& player) { player.RemoveItem(kTrophyHallScript, 1); }});
    EXPECT_FALSE(game.Shows("Level 3, well done! The Trophy Hall can go up now."));
    LevelUp(kExpToLevelThree);
    game.WaitFor("Level 3, well done! The Trophy Hall can go up now.", 10);
    constexpr const char* kHow =
        "Tap the lot to build it. Each time you reach a goal, a medal waits for you inside, with a reward.";
    ReadOnThrough(kHow);
    EXPECT_TRUE(Player().OwnsItem(kTrophyHallScript));

    game.Tap("TrophyHall");
    EXPECT_TRUE(game.Shows("BuildableRepairMenu/Costs/Free")) << "the hall costs nothing";
    EXPECT_THAT(game.TextOf("BuildableRepairMenu/Story"), testing::Not(HasSubstr("level")))
        << "the level it waited for is reached";
    game.Tap("BuildableRepairMenu/Build");
    game.Wait(1);
    // The hall counts as completed after this tap, and the next tap brings up its menu.
    game.Tap("TrophyHall");
    game.Wait(2);
    EXPECT_TRUE(AchievementManager::Instance()->GetAchievementBuilding()->IsBuildingCompleted());
    EXPECT_FALSE(HasIndicator());
    game.Tap("TrophyHall");
    game.WaitFor("AchievementMenu", 2);
    EXPECT_EQ(game.TextOf("AchievementMenu/Score/Label"), "0/24");
}

}  // namespace

/// Spanish says most things at greater length.
class SpanishAchievementsJourney : public AchievementsJourney {
protected:
    SpanishAchievementsJourney() : AchievementsJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishAchievementsJourney, EveryGoalReadsAtItsFullSizeInTheHall) {
    constexpr int kMostScrolls = 8;
    // Eight turns of two steps are the limit, and the loop ends sooner once the last entry shows.
    constexpr float kStepsAScroll = -2;
    Enter();
    game.Tap("TrophyHall");
    game.WaitFor("AchievementMenu", 2);
    // The pointer is placed over the list, so that turning the mouse wheel scrolls it.
    game.MoveTo("AchievementMenu/001");
    bool seenTheLast = false;
    for (int scroll = 0; scroll < kMostScrolls && !seenTheLast; ++scroll) {
        game.Wait(0.5);
        for (const Unfinished& shrunk : FindShrunkTexts()) {
            ADD_FAILURE() << shrunk.Describe();
        }
        // Asked after the texts are checked, so that the view in which the last entry appears is
        // checked too before the loop ends.
        seenTheLast = game.Shows("AchievementMenu/007");
        game.TurnWheel(kStepsAScroll);
    }
    EXPECT_TRUE(seenTheLast) << "the list has been read to its end";
}
