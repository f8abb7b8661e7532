/*
 * Checks which notifications a chef challenge asks for and how many minutes away each one is. The
 * fixture freezes the clock, loads a challenge with a single slot, starts it and keeps the task
 * drawn for that slot. A test then changes heat, counts or the kitchen and calls Wanted, which
 * parses one notification description and returns what it asks for in the state of that moment. A
 * second fixture starts the same challenge ten seconds before the show closes, where no
 * notification may come out.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/levels/LevelDescription.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/foodbuildings/FoodBuildingProducts.h"
#include "game/production/products/ProductItemDescription.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr float kMinute = 60;
constexpr int kGriddle = 200001;
constexpr int kPancakeProduct = 62001;
/// Saturday 7 June 2025, two hours into the weekend's show, which ends on Monday at 02:00.
const DateTime kDuringTheShow(2025, 6, 7, 12, 0);
/// Ten seconds before the show ends.
const DateTime kAtTheShowsEnd(2025, 6, 9, 1, 59, 50);

// With one slot and one task description the draw has a single outcome, so slot 0 holds the task
// passed in. Reaching level 2 takes 100 heat, and the standings open at 150.
std::string Challenge(std::string_view task) {
    return fmt::format(R"(<chefChallenge id="620001" name="ChefChallengeName" maxTasks="1" taskCooldown="PT10M"
                                         leaderboardPointsThreshold="150">
      <times><everyWeek weekDay="6" hour="10" durationHours="40"/></times>
      <levels>
        <level id="620101" level="1" points="100"/>
        <level id="620102" level="2" points="200"/>
      </levels>
      <tasks>{}</tasks>
    </chefChallenge>)",
                       task);
}

/// Three dishes of the show within half an hour.
constexpr const char* kCollectDish = R"(<collectDish id="620201" name="ChefTaskCollectDish" weight="10" skipCash="10"
    heat="5"><level id="620211" level="1" minCount="3" maxCount="3" duration="PT30M"/></collectDish>)";

class ChefChallengeNotifications : public PlayerFixture {
protected:
    // The order matters: the clock is frozen before the time manager is invalidated, and the small
    // challenge is loaded before the item is fetched and started, so that the start falls at the
    // given time with the task given here. The default argument lets TEST_F construct the fixture
    // without arguments.
    explicit ChefChallengeNotifications(DateTime now = kDuringTheShow) {
        Clock::Freeze(now);
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->Invalidate();
        }
        player.SetLevel(GameData::Find<LevelDescription>(12006));
        GameData::Load(Challenge(kCollectDish));
        challenge = player.GetChefChallengeItem();
        challenge->Start(NowUtc());
        task = challenge->GetTaskBySlotId(0);
    }
    // The frozen clock is static state and would otherwise carry over into the next test.
    ~ChefChallengeNotifications() override { Clock::Reset(); }

    /// The notifications of one kind, each with its minutes from now.
    static std::vector<std::pair<std::string, float>> Wanted(const std::string& kindWithAttributes) {
        // The argument is pasted in right after the opening bracket, so it must be the element's
        // name followed by its attributes, without brackets. The textId given here is the name
        // that the tests expect back in each pair.
        const auto notifications = GameData::Parse<NotificationsDescription>(
            "<notifications><notifications><" + kindWithAttributes + " id=\"1\" textId=\"NotifyChefTaskReady\" " +
            "textId2=\"NotifyChefTaskReadyIngredient\"/></notifications></notifications>");
        std::vector<std::pair<std::string, float>> wanted;
        for (const PendingNotification& notification :
             notifications->notificationDescriptions.front()->CreatePendingNotifications()) {
            wanted.emplace_back(notification.notificationName, notification.secondsFromNow / kMinute);
        }
        return wanted;
    }

    ChefChallengeItem* challenge = nullptr;
    // Fetched once, right after the start. It is not updated if the slot is later given another
    // task.
    ChefChallengeTask* task = nullptr;
};

// The time goes through the base constructor because the challenge is started there; freezing the
// clock in a test body would come after the start.
class ChefChallengeNotificationsAtTheEnd : public ChefChallengeNotifications {
protected:
    ChefChallengeNotificationsAtTheEnd() : ChefChallengeNotifications(kAtTheShowsEnd) {}
};

TEST_F(ChefChallengeNotifications, TheEndIsToldFromTheSecondLevelAndTheNextTaskWhenASlotHasRested) {
    EXPECT_THAT(Wanted("chefChallengeEndSoonNotification timeLeft=\"PT3H\""), IsEmpty());
    EXPECT_THAT(Wanted("chefChallengeNewTaskNotification"), IsEmpty());
    // 120 heat covers the 100 that level 1 asks for, so the level-up succeeds and the end becomes
    // worth telling.
    challenge->SetHeatPoints(120);
    LootRewards rewards;
    ASSERT_TRUE(challenge->TryLevelUp(NowUtc(), rewards));
    // 38 hours to the end, told 3 hours before it.
    EXPECT_THAT(Wanted("chefChallengeEndSoonNotification timeLeft=\"PT3H\""),
                ElementsAre(Pair("NotifyChefTaskReady", 35 * 60)));
    // Filling the count allows the task to be completed at once. The slot then rests for the
    // taskCooldown of ten minutes, which is the 10 expected below; while the task was running
    // there was nothing to tell.
    task->SetCount(task->TargetCount());
    ASSERT_TRUE(task->TryComplete(NowUtc(), rewards));
    EXPECT_THAT(Wanted("chefChallengeNewTaskNotification"), ElementsAre(Pair("NotifyChefTaskReady", 10)));
}

TEST_F(ChefChallengeNotifications, ThePrizeIsToldAfterTheEndOnlyToAPlayerInTheStandings) {
    const std::string kind = "chefChallengeEndPrizeNotification timeDelay=\"PT15M\"";
    EXPECT_THAT(Wanted(kind), IsEmpty());
    challenge->SetHeatPoints(160);
    // 160 heat is past the threshold of 150. The show ends in 38 hours and the delay is added
    // after that: 2280 + 15 = 2295 minutes.
    EXPECT_THAT(Wanted(kind), ElementsAre(Pair("NotifyChefTaskReady", 38 * 60 + 15)));
}

TEST_F(ChefChallengeNotifications, ATaskAboutToRunOutIsToldWhenNearlyDoneOrFarEnough) {
    struct Case {
        int count;
        int minCompletion;
        bool told;
    };
    // The task wants three dishes. Two counted leave one to go, which is enough even when 100
    // percent is asked for; one counted is 33 percent, which passes 30 but not 40; none counted
    // passes a minimum of 0.
    for (const Case& example : {Case{2, 100, true}, Case{1, 30, true}, Case{1, 40, false}, Case{0, 0, true}}) {
        task->SetCount(example.count);
        const auto wanted =
            Wanted(fmt::format("chefChallengeTaskAlmostExpiredNotification taskTimeLeft=\"PT10M\" "
                               "minCompletionInPercent=\"{}\"",
                               example.minCompletion));
        // The expected time is taken from the task's own timer: what it has left, less the ten
        // minutes of taskTimeLeft.
        const float minutes = (task->ActiveAppointment().GetTimeLeft(NowUtc()) - 10 * kMinute) / kMinute;
        if (example.told) {
            EXPECT_THAT(wanted, ElementsAre(Pair("NotifyChefTaskReady", minutes))) << example.count;
        } else {
            EXPECT_THAT(wanted, IsEmpty()) << example.count;
        }
    }
}

TEST_F(ChefChallengeNotifications, ADishTaskIsToldWhenTheKitchensHaveCookedWhatItLacks) {
    const std::string kind = "chefChallengeTaskCompleteNotification";
    auto* griddle = Give(kGriddle)->FindComponent<Item::FoodBuildingComponent>();
    Give(41101, 3);
    Give(41001, 3);
    // Three pancakes of ten seconds each, one after the other: the task lacks all three.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(griddle->TryQueueProduct(griddle->foodBuildingDescription->FindProduct(kPancakeProduct), NowUtc()));
    }
    ASSERT_EQ(griddle->ActiveProduct()->GetProductItemDescription()->id, kPancakeProduct);
    // The last of the three missing pancakes is ready after 3 x 10 = 30 seconds, half a minute.
    EXPECT_THAT(Wanted(kind), ElementsAre(Pair("NotifyChefTaskReady", 0.5f)));
    // With two counted, the first pancake is the one it lacks.
    task->SetCount(2);
    // Ten seconds are a sixth of a minute, which a float cannot hold exactly, hence the tolerance.
    EXPECT_THAT(Wanted(kind), ElementsAre(Pair("NotifyChefTaskReady", testing::FloatNear(10 / kMinute, 1e-4f))));
    // A pancake waiting to be collected finishes it: nothing to tell.
    Clock::Freeze(kDuringTheShow.AddSeconds(11));
    DateTimeManager::Instance()->Invalidate();
    // Eleven seconds in, the first pancake's ten seconds are over, so it can be completed. It is
    // not collected, and the task's count stays at two.
    ASSERT_TRUE(griddle->TryCompleteActiveProduct(NowUtc()));
    EXPECT_THAT(Wanted(kind), IsEmpty());
}

/// In the show's last seconds a fresh task has half an hour to run, its dishes cook for longer than the show has left
/// and a slot rests ten minutes: none of it is told, since it would come once the show, its tasks and its heat are
/// gone.
TEST_F(ChefChallengeNotificationsAtTheEnd, NothingIsToldForAfterTheShow) {
    ASSERT_NE(task, nullptr);
    // With two of three counted, a single pancake would finish the task. The minimum of 0 percent
    // below rules out progress as the reason for the empty result.
    task->SetCount(2);
    EXPECT_THAT(
        Wanted("chefChallengeTaskAlmostExpiredNotification taskTimeLeft=\"PT10M\" minCompletionInPercent=\"0\""),
        IsEmpty());
    auto* griddle = Give(kGriddle)->FindComponent<Item::FoodBuildingComponent>();
    Give(41101, 1);
    Give(41001, 1);
    // Ten seconds of cooking from 01:59:50 end at 02:00:00, the moment the show closes, and that
    // already counts as too late.
    ASSERT_TRUE(griddle->TryQueueProduct(griddle->foodBuildingDescription->FindProduct(kPancakeProduct), NowUtc()));
    EXPECT_THAT(Wanted("chefChallengeTaskCompleteNotification"), IsEmpty());
    task->SetCount(task->TargetCount());
    LootRewards rewards;
    // The slot's rest of ten minutes would end at about 02:10, after the show.
    ASSERT_TRUE(task->TryComplete(NowUtc(), rewards));
    EXPECT_THAT(Wanted("chefChallengeNewTaskNotification"), IsEmpty());
}

}  // namespace
