/*
 * Checks when the rating prompt may appear and what each answer does to it. RateAppItem holds the
 * number of dialogs run, the cooldown and the switch that turns the prompt off, while
 * RateOurAppManager queues the dialog and runs its flow. Tests bring the item to a given count
 * with SkipDialogs, start the flow, tap a button and then compare the journal, the item and the
 * pages opened in the pretend store.
 */
#include <gmock/gmock.h>

#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/monetization/rating/RateOurApp.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/records/TimedEventNodes.h"
#include "sdk/store/StorePage.h"
#include "tests/support/MenuFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RateOurAppTest : public MenuFixture {
protected:
    RateOurAppTest() {
        // The pretend store page is shared by the tests, so pages opened and a failure set by an
        // earlier one are cleared first.
        PretendStorePage::Desktop().openedPages.clear();
        PretendStorePage::Desktop().failing = false;
        // The queue goes in before the manager, which puts its dialogs there.
        host.Add<GameActionQueue>();
        manager = host.Add<RateOurAppManager>();
        journal.TakeMethods();
    }

    RateAppItem& Item() { return *manager->GetRateAppItem(); }
    /// Runs the dialogs that come before the one wanted, as if each was put off.
    void SkipDialogs(int count) {
        // Each dialog is finished about three years in the past (1e8 seconds), so its cooldown is
        // long over and cannot hold back the dialog under test.
        for (int i = 0; i < count; ++i) {
            Item().OnDialogFlowFinished(NowUtc().AddSeconds(-1e8));
        }
        journal.TakeMethods();
    }

    // Initialised before the constructor body runs, which already adds components to it.
    SceneObject& host = Build("");
    RateOurAppManager* manager = nullptr;
};

TEST_F(RateOurAppTest, TheStepFollowsTheDialogsRunAndItsCooldownHoldsTheNextOne) {
    RateAppItem* added = &Item();
    EXPECT_EQ(player.FindItem(ZarvoConstants::RATE_OUR_APP_ID), added) << "added on first use";
    // The flow depends on the dialogs already run: 0 gives the first, 1 and 2 the subsequent, 3
    // and above the last. The counts have to rise from entry to entry because the loop below can
    // only add dialogs.
    for (const auto& [count, flow] : {std::pair(0, RateAppFlow::FirstTrigger),
                                      {1, RateAppFlow::SubsequentTrigger},
                                      {2, RateAppFlow::SubsequentTrigger},
                                      {3, RateAppFlow::LastTrigger},
                                      {9, RateAppFlow::LastTrigger}}) {
        while (Item().DialogCount() < count) {
            SkipDialogs(1);
        }
        EXPECT_EQ(Item().GetCurrentRateAppDialogDescription()->flow, flow) << count;
    }
    const DateTime now = NowUtc();
    Item().OnDialogFlowFinished(now);
    // The cooldown is 14 days: after 13 the prompt is still held back, and one second past 14 it
    // is free.
    EXPECT_FALSE(Item().CanDisplayDialog(now.AddSeconds(13 * 86400)));
    EXPECT_TRUE(Item().CanDisplayDialog(now.AddSeconds(14 * 86400 + 1)));

    const Ptr<LocalPlayer> back = Reloaded();
    const auto* reloaded = As<RateAppItem>(back->FindItem(ZarvoConstants::RATE_OUR_APP_ID));
    ASSERT_TRUE(reloaded);
    // Nine dialogs from the table and the one finished just now. The cooldown has to survive
    // saving as well, so a minute later the reloaded item still refuses.
    EXPECT_EQ(reloaded->DialogCount(), 10);
    EXPECT_TRUE(reloaded->DisplaysDialog());
    EXPECT_FALSE(reloaded->CanDisplayDialog(now.AddSeconds(60)));
}

TEST_F(RateOurAppTest, TwoTriggersQueueOneDialogAndNoneDuringTheCooldown) {
    manager->TryQueueRateAppDialog(0);
    manager->TryQueueRateAppDialog(10);
    EXPECT_EQ(GameActionQueue::Instance()->Queue().size(), 1u);

    // Without this the queued dialog would still be there, and the empty queue below could not
    // show that the cooldown keeps a new one out.
    GameActionQueue::Instance()->RemoveActions<RateAppGameActionDescription>();
    // With a count of zero no dialog is run; the call just empties the journal.
    SkipDialogs(0);
    Item().OnDialogFlowFinished(NowUtc());
    manager->TryQueueRateAppDialog(0);
    EXPECT_TRUE(GameActionQueue::Instance()->IsEmpty());
}

TEST_F(RateOurAppTest, RatingOpensTheStorePageAndSwitchesThePromptOffForGood) {
    SkipDialogs(1);
    manager->StartDialogFlow();
    Tap("Yes");
    // The dialog is counted and its cooldown started before the prompt is switched off, so both
    // calls are journalled in this order.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PostponeRateOurApp", "DismissRateOurApp"));
    EXPECT_EQ(PretendStorePage::Desktop().openedPages.size(), 1u);
    // 1e9 seconds are more than 31 years, so it is the switch and not a cooldown that says no.
    EXPECT_FALSE(Item().CanDisplayDialog(NowUtc().AddSeconds(1e9)));
    manager->TryQueueRateAppDialog(0);
    EXPECT_TRUE(GameActionQueue::Instance()->IsEmpty());
}

TEST_F(RateOurAppTest, RateLaterCountsTheDialogAndStartsTheStepsCooldown) {
    SkipDialogs(3);
    PretendStorePage::Desktop().failing = true;
    manager->StartDialogFlow();
    Tap("No");
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PostponeRateOurApp"));
    EXPECT_TRUE(Item().DisplaysDialog());
    // Three skipped and this one: putting the rating off counts as a dialog run, although the
    // prompt stays on.
    EXPECT_EQ(Item().DialogCount(), 4);
    EXPECT_FLOAT_EQ(Item().Cooldown().DurationSeconds(), 14 * 86400);
    EXPECT_THAT(PretendStorePage::Desktop().openedPages, IsEmpty());
}

TEST_F(RateOurAppTest, NeverAskAgainEndsTheDialogThenSwitchesItOff) {
    SkipDialogs(3);
    int finished = 0;
    manager->DialogFlowFinishedEvent.Subscribe(this, [&] { ++finished; });
    manager->StartDialogFlow();
    Tap("Never");
    // Two calls are journalled, yet the flow may report its end just once.
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PostponeRateOurApp", "DismissRateOurApp"));
    EXPECT_FALSE(Item().DisplaysDialog());
}

TEST_F(RateOurAppTest, AChefChallengeFinishedInTheTopThreeOrUnlistedAsks) {
    auto* prizes = host.Add<ChefChallengePendingPrizeManager>();
    // Lets the added components start before the prize event is fired.
    Run();
    player.userId = "me";
    const auto snapshot = Make<ChallengeGroupResponseNode>();
    for (const auto& [id, points] : {std::pair("ann", 90), {"bob", 80}, {"cat", 70}, {"me", 60}}) {
        snapshot->scores.push_back(Make<LeaderboardScoreNode>());
        snapshot->scores.back()->userId = id;
        snapshot->scores.back()->points = points;
    }
    prizes->PendingPrizeItemClaimedEvent.Fire(snapshot.Get());
    EXPECT_TRUE(GameActionQueue::Instance()->IsEmpty()) << "fourth";

    // 75 points beat the 70 of "cat" while the record stays last in the list, so the rank has to
    // come from the points and not from the position.
    snapshot->scores.back()->points = 75;
    prizes->PendingPrizeItemClaimedEvent.Fire(snapshot.Get());
    EXPECT_EQ(GameActionQueue::Instance()->Queue().size(), 1u) << "third";

    GameActionQueue::Instance()->RemoveActions<RateAppGameActionDescription>();
    // Removes the player's own record, which was added last. A player missing from the snapshot is
    // asked just like one in the top three.
    snapshot->scores.pop_back();
    prizes->PendingPrizeItemClaimedEvent.Fire(snapshot.Get());
    EXPECT_EQ(GameActionQueue::Instance()->Queue().size(), 1u) << "not listed";
}

TEST_F(RateOurAppTest, WithoutAStepForTheCountNothingIsQueued) {
    // The only step loaded here begins at two dialogs and the player has run none, so there is no
    // description to show.
    GameData::Load(R"(<rateOurApp id="1010001"><rateDialog minDialogCount="2"/></rateOurApp>)");
    manager->TryQueueRateAppDialog(0);
    EXPECT_TRUE(GameActionQueue::Instance()->IsEmpty());
}

}  // namespace
