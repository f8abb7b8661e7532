/*
 * Tests the chef challenge from its game data to its prize: looking up levels and prizes, drawing
 * tasks into slots, counting actions, earning heat, levelling up, saving, and claiming after the
 * end. Most tests call Started, which loads a small challenge built from task snippets and starts
 * it at a frozen time, then act on the item or its tasks. The journal records the calls that a
 * change produces, and taking its methods empties it, so tests do that before the step whose
 * entries they check. Draws are random where several tasks fit, so those tests look tasks up or
 * check rules that hold for each outcome.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeDimensions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/events/chefchallenge/ChefChallengeTaskKinds.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/items/Appointment.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/restaurant/RestaurantOrderIngredient.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kPancakes = 42001;
constexpr int kFlour = 41101;
constexpr int kHarvestFeast = 490001;
/// Saturday 7 June 2025, two hours into the weekend's show, which opened at 10:00.
const DateTime kDuringTheShow(2025, 6, 7, 12, 0);

/// A small challenge of three slots filled from the tasks given, with levels of 100 and 200 heat and a threshold of
/// 150.
std::string Challenge(std::string_view tasks, int maxTasks = 3) {
    // Levels and prizes are listed out of order on purpose, so that a lookup relying on their
    // position in the data would fail. The first placeholder takes the number of slots, the second
    // the task elements.
    return fmt::format(R"(<chefChallenge id="620001" name="ChefChallengeName" maxTasks="{}" taskCooldown="PT10M"
                                         leaderboardPointsThreshold="150">
      <times><everyWeek weekDay="6" hour="10" durationHours="40"/></times>
      <levels>
        <level id="620101" level="2" points="200" mysteryBoxId="620302"/>
        <level id="620102" level="1" points="100" mysteryBoxId="620301"/>
      </levels>
      <prizeLoots>
        <prizeLoot id="620121" rank="10"><entry><coin min="10"/></entry></prizeLoot>
        <prizeLoot id="620122" rank="1"><entry><coin min="1000"/></entry></prizeLoot>
        <prizeLoot id="620123" rank="4"><entry><coin min="100"/></entry></prizeLoot>
      </prizeLoots>
      <tasks>{}</tasks>
    </chefChallenge>)",
                       maxTasks, tasks);
}

// Heat, skip cash and duration are given per dish. With the count fixed at three, the task comes
// to 15 heat, 30 cash and 30 minutes.
constexpr const char* kCollectDish = R"(<collectDish id="620201" name="ChefTaskCollectDish" weight="10" skipCash="10"
    heat="5"><level id="620211" level="1" minCount="3" maxCount="3" duration="PT10M"/></collectDish>)";
// Two orders are always asked for, so one can be counted while the task still runs.
constexpr const char* kCompleteOrder = R"(<completeOrder id="620202" name="ChefTaskCompleteOrder" weight="10"
    skipCash="2" heat="8"><level id="620221" level="1" minCount="2" maxCount="2" duration="PT5M"/></completeOrder>)";
/// Its longest timer is two dishes of half an hour.
constexpr const char* kCollectEventDish = R"(<collectEventDish id="620206" name="ChefTaskCollectEventDish" weight="10"
    heat="8"><level id="620261" level="1" minCount="1" maxCount="2" duration="PT30M"/></collectEventDish>)";
// It has no levels of its own: the dish is chosen when the task is drawn, so one description can
// fill several slots with different dishes.
constexpr const char* kSpecificDish = R"(<collectSpecificDish id="620204" name="ChefTaskCollectSpecificDish"
    weight="10"/>)";

/// A level-6 player on the Saturday of a show.
class ChefChallenge : public PlayerFixture {
protected:
    // The time manager may not exist yet, hence the check. When it does, it is invalidated after
    // the freeze, so that it does not go on with a time from before it.
    ChefChallenge() {
        Clock::Freeze(kDuringTheShow);
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->Invalidate();
        }
        player.SetLevel(GameData::Find<LevelDescription>(12006));
    }
    ~ChefChallenge() override { Clock::Reset(); }

    // Loads the data before fetching the item, so that the start draws from the given tasks. The
    // start's own journal entries are left in place; a test that checks later entries has to take
    // them first.
    ChefChallengeItem& Started(std::string_view tasks, int maxTasks = 3) {
        GameData::Load(Challenge(tasks, maxTasks));
        ChefChallengeItem& item = *player.GetChefChallengeItem();
        item.Start(NowUtc());
        return item;
    }

    // Finds the description by the game's constant id, so a test has to load its challenge before
    // calling this.
    static ChefChallengeItemDescription& Description() {
        return *GameData::Find<ChefChallengeItemDescription>(ZarvoConstants::CHEF_CHALLENGE_ID);
    }

    static IngredientItemDescription* Ingredient(int id) { return GameData::Find<IngredientItemDescription>(id); }
};

// A rank gets the prize with the highest rank number that is not above it. With prizes at 1, 4 and
// 10, rank 9 gets that of 4, while 10 and 500 both get that of 10; rank 0 gets none. A level past
// the last one gives the last, so 7 yields level 2. The element of an unknown kind is dropped,
// which leaves one task.
TEST_F(ChefChallenge, PrizesAndLevelsAreFoundByTheirNumbersWhateverTheirOrder) {
    GameData::Load(Challenge(std::string(kCollectDish) + "<unknownTask id='620299'/>"));
    const ChefChallengeItemDescription& challenge = Description();
    EXPECT_EQ(challenge.GetPrizeLootDescription(0), nullptr);
    EXPECT_EQ(challenge.GetPrizeLootDescription(1)->id, 620122);
    EXPECT_EQ(challenge.GetPrizeLootDescription(9)->id, 620123);
    EXPECT_EQ(challenge.GetPrizeLootDescription(10)->id, 620121);
    EXPECT_EQ(challenge.GetPrizeLootDescription(500)->id, 620121);
    EXPECT_EQ(challenge.GetLevelDescription(1)->points, 100);
    EXPECT_EQ(challenge.GetLevelDescription(7)->level, 2);
    EXPECT_THAT(challenge.tasks, SizeIs(1));
}

TEST_F(ChefChallenge, AStartTakesTheWindowsStartAndJournalsEverySlot) {
    ChefChallengeItem& item = Started(std::string(kCollectDish) + kCompleteOrder + kSpecificDish);
    // The start time is the window's opening at 10:00, not the noon at which Start was called. The
    // end is counted from there: 40 hours after Saturday 10:00 is Monday 02:00.
    EXPECT_EQ(item.StartTime(), DateTime(2025, 6, 7, 10, 0));
    EXPECT_EQ(item.ChallengeIdString(), "202523");
    EXPECT_TRUE(item.IsActive(NowUtc()));
    EXPECT_EQ(item.GetExpireTime(), DateTime(2025, 6, 9, 2, 0));
    // The start itself is journalled before its tasks, then one creation for each of the three
    // slots.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartChefChallenge", "CreateChefChallengeTask",
                                                   "CreateChefChallengeTask", "CreateChefChallengeTask"));
    ASSERT_THAT(item.Tasks(), SizeIs(3));
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(item.GetTaskBySlotId(slot), nullptr);
    }
    // Each fixed description runs once at a time, so the ingredient kind may fill two slots, with two dishes.
    std::set<const ChefChallengeTaskDescription*> fixed;
    // Only two of the three descriptions are fixed, so at least one slot must hold an ingredient
    // task. Which slot, and how many, is left to the draw; an insert that reports false reveals a
    // repeat.
    std::set<const IngredientItemDescription*> dishes;
    for (const auto& task : item.Tasks()) {
        if (task->Ingredient()) {
            EXPECT_TRUE(dishes.insert(task->Ingredient()).second) << "a dish asked for twice";
        } else {
            EXPECT_TRUE(fixed.insert(task->TaskDescription()).second) << "a fixed task run twice";
        }
    }
}

// The longest timer counts, not the one that would be drawn: at most two dishes of 30 minutes each
// make 3600 seconds. An hour and a second before the feast's end the task still fits; exactly an
// hour before, it would end together with the feast, and that is refused.
TEST_F(ChefChallenge, AClubEventTaskIsOfferedOnlyWhenItsLongestTimerEndsBeforeTheClubEvent) {
    GameData::Load(Challenge(kCollectEventDish));
    ChefChallengeTaskDescription& task = *Description().tasks.at(0);
    // The harvest feast runs from Monday noon to Wednesday 09:00.
    const DateTime feastEnd(2025, 6, 11, 9, 0);
    // Two hours would be time enough, so the refusal comes from the missing club event alone.
    EXPECT_FALSE(task.IsTaskAvailable(player, feastEnd.AddSeconds(-7200), {})) << "the player plays no club event";

    const Ptr<GuildEventItem> feast = GameData::Find<GuildEventDescription>(kHarvestFeast)->CreateGuildEventItem();
    // Monday 13:00 lies inside the feast's window, which gives the event an end to measure
    // against.
    feast->SetStartTime(DateTime(2025, 6, 9, 13, 0));
    player.AddItem(feast);
    EXPECT_TRUE(task.IsTaskAvailable(player, feastEnd.AddSeconds(-3601), {}));
    EXPECT_FALSE(task.IsTaskAvailable(player, feastEnd.AddSeconds(-3600), {}));

    // Started outside any of its windows, the club event has no end to count down to.
    feast->SetStartTime(kDuringTheShow);
    // Saturday noon is before the feast's window opens on Monday, so no end can be found and the
    // task is not offered.
    EXPECT_FALSE(task.IsTaskAvailable(player, kDuringTheShow, {}));
}

// The two thresholds are separate: 150 heat in total qualifies for the standings, while each level
// uses up its own points. 140 stays below the threshold and 250 crosses it, which raises the event
// once.
TEST_F(ChefChallenge, HeatFillsLevelsAndQualifiesOnce) {
    ChefChallengeItem& item = Started(kCollectDish, 1);
    int qualified = 0;
    item.LeaderboardQualifiedEvent.Subscribe(this, std::function<void()>([&qualified] { ++qualified; }));
    item.SetHeatPoints(140);
    EXPECT_EQ(qualified, 0);
    item.SetHeatPoints(250);
    EXPECT_EQ(qualified, 1);
    journal.TakeMethods();
    LootRewards rewards;
    ASSERT_TRUE(item.TryLevelUp(NowUtc(), rewards));
    EXPECT_EQ(item.Level(), 2);
    // Level 1 takes its 100 points, so 250 becomes 150. The cumulative figure adds the spent 100
    // back and stays at 250, so levelling up neither loses the qualification nor announces it
    // again.
    EXPECT_EQ(item.HeatPoints(), 150);
    EXPECT_EQ(item.GetCumulativeHeatPoints(), 250);
    // 150 is short of the 200 that level 2 asks for. The refused attempt leaves no entry in the
    // journal.
    EXPECT_FALSE(item.TryLevelUp(NowUtc(), rewards));
    EXPECT_EQ(qualified, 1);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("LevelUpChefChallenge"));
}

TEST_F(ChefChallenge, ADishTaskCountsCompletesForHeatAndRestsItsSlot) {
    ChefChallengeItem& item = Started(kCollectDish, 1);
    ChefChallengeTask& task = *item.GetTaskBySlotId(0);
    ASSERT_EQ(task.TargetCount(), 3);
    // Each value is the description's figure times the three dishes: 600 seconds x 3, 10 cash x 3
    // and 5 heat x 3.
    EXPECT_EQ(task.GetDuration(), 1800);
    EXPECT_EQ(task.GetSkipCash(), 30);
    EXPECT_EQ(task.GetHeatPoints(), 15);
    // Flour has no part in the show, and a harvest is no dish collected.
    item.NotifyTaskAction(ChefChallengeTaskAction::CollectDish, NowUtc(), {Ingredient(kFlour)});
    item.NotifyTaskAction(ChefChallengeTaskAction::HarvestCrop, NowUtc(), {Ingredient(kPancakes)});
    EXPECT_EQ(task.Count(), 0);
    // Two notifications more than needed: the count stops at the target of 3.
    for (int i = 0; i < 5; ++i) {
        item.NotifyTaskAction(ChefChallengeTaskAction::CollectDish, NowUtc(), {Ingredient(kPancakes)});
    }
    EXPECT_EQ(task.Count(), 3);
    EXPECT_TRUE(task.CanComplete());
    // A full count does not end the task. It stays active until TryComplete is called, and in
    // between it can no longer be discarded.
    EXPECT_TRUE(task.IsActive(NowUtc()));
    EXPECT_FALSE(task.TryDiscard(NowUtc()));
    journal.TakeMethods();

    LootRewards rewards;
    ASSERT_TRUE(task.TryComplete(NowUtc(), rewards));
    // The heat is paid on completion, not as dishes are counted.
    EXPECT_EQ(item.HeatPoints(), 15);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteChefChallengeTask"));
    // The slot rests for ten minutes, so a replacement is refused at once and accepted 601 seconds
    // later.
    EXPECT_FALSE(item.TryReplaceTask(&task, NowUtc()));
    EXPECT_TRUE(item.TryReplaceTask(&task, NowUtc().AddSeconds(601)));
    EXPECT_NE(item.GetTaskBySlotId(0), &task);
    // The journal was emptied after the completion, so the single entry is that of the accepted
    // replacement; the refused one wrote nothing. The entry carries the task that was replaced.
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_THAT(entries, SizeIs(1));
    EXPECT_TRUE(entries[0].Has("taskToReplace"));
}

TEST_F(ChefChallenge, AnalyticsTellTheChallengeByItsStartAndATaskByItsHeatIngredientAndTimer) {
    ChefChallengeItem& item = Started(kCollectDish, 1);
    ChefChallengeTask& task = *item.GetTaskBySlotId(0);
    ZarvoAnalyticsEvent event(AnalyticsEventName::challengeTaskComplete, &player);
    // Without a start time the running challenge's own is used, here 7 June. The second call
    // passes 31 May and overwrites the parameter in the same event.
    AnalyticsEventUtils::AddChefChallengeParameters(event, &player, std::nullopt);
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::Extra_Param_2).AsInt(), 0);
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::_Number_or_ID), JsonValue("CC.2025.06.07"));
    AnalyticsEventUtils::AddChefChallengeParameters(event, &player, DateTime(2025, 5, 31, 10, 0));
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::_Number_or_ID), JsonValue("CC.2025.05.31"));

    AnalyticsEventUtils::AddChefChallengeTaskParameters(event, task);
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::value).AsInt(), 15);
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::challengeTaskType), JsonValue("ChefTaskCollectDish"));
    // 5400 seconds after the task's start are reported in hours, as 1.5, which a float holds
    // exactly.
    const DateTime later = task.ActiveAppointment().StartTime().AddSeconds(5400);
    AnalyticsEventUtils::AddChefChallengeTaskTimeSinceStartParameters(event, task, later);
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::TimeSinceStart).AsFloat(), 1.5F);
}

TEST_F(ChefChallenge, ARunningTaskIsDiscardedOrFinishedForCash) {
    ChefChallengeItem& item = Started(std::string(kCollectDish) + kCompleteOrder, 2);
    // Two slots and two fixed descriptions mean that both tasks are running, but the draw decides
    // which slot each one gets, so the order task is found by its id.
    ChefChallengeTask& order = *item.GetTaskBySlotId(item.Tasks()[0]->TaskDescription()->id == 620202 ? 0 : 1);
    ASSERT_EQ(order.TaskDescription()->id, 620202);
    item.NotifyTaskAction(ChefChallengeTaskAction::CompleteOrder, NowUtc());
    // The price covers only what is still missing: one of two orders is counted, so one remains at
    // 2 cash.
    EXPECT_EQ(order.GetSkipCash(), 2);
    journal.TakeMethods();
    LootRewards rewards;
    // The player cannot pay 2 cash yet, so the task goes on and nothing is journalled. With 5 cash
    // added the skip succeeds and leaves 3.
    EXPECT_FALSE(order.TrySkip(NowUtc(), rewards));
    player.AddPromoCash(5);
    ASSERT_TRUE(order.TrySkip(NowUtc(), rewards));
    EXPECT_EQ(player.Cash(), 3);
    // Skipping completes the task without raising its count.
    EXPECT_EQ(order.Count(), 1);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteChefChallengeTaskWithCash"));

    // With two slots, the dish task is in the one that the order task does not hold.
    ChefChallengeTask& dish = *item.GetTaskBySlotId(order.SlotId() == 0 ? 1 : 0);
    ASSERT_TRUE(dish.TryDiscard(NowUtc()));
    EXPECT_FALSE(dish.IsActive(NowUtc()));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("DiscardChefChallengeTask"));
}

// A heat reward is valid only while a challenge can take it. Ending the challenge clears its start
// and leaves the player a pending prize item, through which the result is claimed later, even
// though no heat was earned here.
TEST_F(ChefChallenge, HeatCountsOnlyWhileAChallengeRuns) {
    ChefChallengeItem& item = Started(kCollectDish, 1);
    LootHeatReward heat(30);
    EXPECT_TRUE(heat.IsValid(player));
    item.End();
    EXPECT_FALSE(heat.IsValid(player));
    EXPECT_NE(player.FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr);
    EXPECT_FALSE(item.HasStarted());
}

TEST_F(ChefChallenge, WithoutAnyTaskToOfferASlotStaysEmptyAndNothingIsJournalled) {
    // Weights of 0, a duration of 0, and club event kinds without a club event offer nothing.
    const std::string none =
        R"(<collectDish id="620201" name="ChefTaskCollectDish" weight="0" heat="5">
             <level id="620211" level="1" minCount="1" maxCount="2" duration="PT5M"/></collectDish>
           <completeOrder id="620202" name="ChefTaskCompleteOrder" weight="10" heat="5">
             <level id="620221" level="1" minCount="1" maxCount="2" duration="PT0S"/></completeOrder>
           <completeEventOrder id="620207" name="ChefTaskCompleteEventOrder" weight="10" heat="5">
             <level id="620271" level="1" minCount="1" maxCount="1" duration="PT1M"/></completeEventOrder>
           <harvestSpecificEventCrop id="620209" name="ChefTaskHarvestSpecificEventCrop" weight="10"/>)";
    ChefChallengeItem& item = Started(none, 2);
    // An empty draw leaves no placeholder: the list has no entries and the slot lookup gives null,
    // so callers have to check for it.
    EXPECT_THAT(item.Tasks(), IsEmpty());
    EXPECT_EQ(item.GetTaskBySlotId(0), nullptr);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartChefChallenge"));
    Log::TakeFailures();
}

TEST_F(ChefChallenge, AnIngredientKindWithNothingLeftToAskForIsLeftOutOfTheDraw) {
    // Two dishes are open to a player of level 1, so the third slot of the same kind has none.
    player.SetLevel(GameData::Find<LevelDescription>(12001));
    ChefChallengeItem& item = Started(kSpecificDish, 3);
    // The list holds only the filled slots, two of three here, so an index into it is not a slot
    // number; GetTaskBySlotId makes that distinction.
    ASSERT_THAT(item.Tasks(), SizeIs(2));
    EXPECT_NE(item.Tasks()[0]->Ingredient(), item.Tasks()[1]->Ingredient());
    EXPECT_EQ(item.GetTaskBySlotId(2), nullptr);
    Log::TakeFailures();
}

// Saves a running challenge, points its records at ids that the game data lack, and reads them
// into a fresh item. Unknown entries are dropped, while level, heat and start time survive.
TEST_F(ChefChallenge, ReadingSkipsTasksAndBoxesThatTheGameDataNoLongerHave) {
    ChefChallengeItem& item = Started(std::string(kCollectDish) + kSpecificDish, 2);
    LootRewards rewards;
    // 120 heat pays the 100 of level 1, which leaves 20 and adds the one mystery box that the
    // saved node is checked for.
    item.SetHeatPoints(120);
    ASSERT_TRUE(item.TryLevelUp(NowUtc(), rewards));
    const auto node = As<ChefChallengeItemNode>(item.WriteSaveData());
    ASSERT_THAT(node->tasks, SizeIs(2));
    ASSERT_THAT(node->mysteryBoxItems, SizeIs(1));
    for (ChefChallengeTaskNode* task : node->tasks) {
        // The draw may have produced either kind of task. An ingredient task is broken through its
        // ingredient, the other through its own id, so neither can be read back.
        if (auto* ingredientTask = As<ChefChallengeIngredientTaskNode>(task)) {
            ingredientTask->ingredientId = 49999;
        } else {
            task->id = 620999;
        }
    }
    node->mysteryBoxItems[0]->id = 620999;

    journal.TakeMethods();
    const Ptr<ChefChallengeItem> copy = Description().CreateChefChallengeItem();
    copy->ReadSaveData(*node);
    EXPECT_THAT(copy->Tasks(), IsEmpty());
    EXPECT_EQ(copy->Level(), 2);
    EXPECT_EQ(copy->HeatPoints(), 20);
    EXPECT_EQ(copy->StartTime(), item.StartTime());
    // Reading restores state and is no action of the player: it journals nothing and does not fill
    // the emptied slots with new tasks.
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
    Log::TakeFailures();
}

// The type name in the record says Collect although the task's element says harvest. The name is
// part of the saved format, so renaming it along with the class would change what is written.
TEST_F(ChefChallenge, AHarvestTaskIsSavedUnderItsCropRecordName) {
    ChefChallengeItem& item = Started(R"(<harvestSpecificCrop id="620205" name="ChefTaskHarvestSpecificCrop"
                                             weight="5"/>)",
                                      1);
    ASSERT_THAT(item.Tasks(), SizeIs(1));
    const Ptr<ChefChallengeTaskNode> node = item.Tasks()[0]->WriteSaveData();
    EXPECT_EQ(Utils::JsonNode::SerializeNode(*node)["_t"].AsString(), "CollectSpecificCropTaskNode");
    // The dish is drawn at random among the crops, so the test reports the task's own ingredient
    // to be sure that it counts.
    item.NotifyTaskAction(ChefChallengeTaskAction::HarvestCrop, NowUtc(), {item.Tasks()[0]->Ingredient()});
    EXPECT_EQ(item.Tasks()[0]->Count(), 1);
}

TEST_F(ChefChallenge, APrizeOfNoRankPaysNothingAndTheClaimStillFinishes) {
    // Ended without any heat, the challenge still leaves a pending prize to claim.
    Started(kCollectDish, 1).End();
    ChefChallengePendingPrizeItem* prize = player.FindItemWithType<ChefChallengePendingPrizeItem>();
    ASSERT_NE(prize, nullptr);
    journal.TakeMethods();
    const auto snapshot = Make<ChallengeGroupResponseNode>();
    auto other = Make<LeaderboardScoreNode>();
    other->userId = "someone";
    other->points = 900;
    // The standings hold only someone else's score, so the player has no rank in them and no prize
    // is added to the rewards.
    snapshot->scores = {other};
    LootRewards rewards;
    prize->ClaimRewards(*snapshot, rewards);
    EXPECT_THAT(rewards, IsEmpty());
    // The claim removes the pending item and is journalled even when it pays nothing, so it is not
    // offered again. The item is looked up anew here, since the earlier pointer is not to be
    // relied on after the claim.
    EXPECT_EQ(player.FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimChefChallengePendingPrize"));
    Log::TakeFailures();
}

// The player holds two pancakes. An order for two lacks nothing, so on its own it gives an empty
// list. Orders for three and four both lack pancakes, yet the ingredient is listed once.
TEST_F(ChefChallenge, OrderHintsListWhatIsMissingOnce) {
    auto* pancakes = Ingredient(kPancakes);
    Give(kPancakes, 2);
    const auto first = Make<RestaurantOrderIngredient>(pancakes, 2, 0);
    const auto second = Make<RestaurantOrderIngredient>(pancakes, 3, 0);
    const auto third = Make<RestaurantOrderIngredient>(pancakes, 4, 0);
    EXPECT_THAT(ChefChallengeUtils::GetOrderIngredients(player, {first, second, third}), ElementsAre(pancakes));
    EXPECT_THAT(ChefChallengeUtils::GetOrderIngredients(player, {first}), IsEmpty());
}

}  // namespace
