/*
 * Tests how journal entries are gathered into batches and when those are sent. Act adds entries,
 * Wait moves a frozen clock and runs a frame, and BatchSizes lists the entries in each request
 * that has gone out, so an open batch does not show. Ordinary batches leave by age, size or flush,
 * while atomic ones stay together until they are ended or grow too long for the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/BatchRequests.h"
#include "game/server/journal/RequestBatch.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerTask.h"
#include "tests/support/JournalSpy.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens a HelpBatch in place of the usual batch, which gives the tests a second journal that sends
// to another cloud function.
class HelpJournal : public BatchManager {
public:
    void Help() { EnqueueValidation(Validation("Help")); }

private:
    void StartBatch() override { currentBatch = Make<HelpBatch>(BatchLimits::FromServerSettings(), NowUtc(), nullptr); }
};

// Its task is completed on construction, so the answer can be read without a server.
class AnsweredRequest : public ValidationRequest {
public:
    explicit AnsweredRequest(const std::string& answer) : ValidationRequest(NowUtc(), nullptr) {
        task = Make<ServerTask>();
        task->Complete(answer, std::nullopt);
    }
};

class JournalTest : public testing::Test {
protected:
    JournalTest() { Clock::Freeze(DateTime(2025, 5, 1)); }
    // The clock is shared by the whole program, so later tests would otherwise run on frozen time.
    ~JournalTest() override { Clock::Reset(); }

    static void Wait(double seconds) {
        // The clock moves first, so the frame already sees the new time when it looks at the age
        // of the batch.
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        FrameLoop::Step();
    }

    void Act(int count = 1) {
        for (int uid = 0; uid < count; ++uid) {
            journal->SellItem(uid);
        }
    }

    std::vector<int> BatchSizes() const {
        std::vector<int> sizes;
        for (ServerRequest* request : journal.Requests()) {
            sizes.push_back(request->GetParameter("batch").Size());
        }
        return sizes;
    }

    JournalSpy journal;
};

TEST_F(JournalTest, ABatchGoesAfterTenSecondsWithTheTimeOfEachEntry) {
    Act();
    Wait(1.5);
    journal->UnlockLayout();
    // 1.5 and 8.499 make 9.999 seconds since the first entry; the last millisecond reaches ten.
    // The second entry did not restart the count.
    Wait(8.499);
    EXPECT_THAT(BatchSizes(), IsEmpty());
    Wait(0.001);

    ASSERT_THAT(BatchSizes(), ElementsAre(2));
    const ServerRequest& request = *journal.Requests()[0];
    EXPECT_EQ(request.CloudFunctionName(), "ProcessValidationBatch");
    EXPECT_TRUE(request.IsStorable() && request.IsRetryable());
    // The start is in milliseconds since 1970, and the time of an entry is counted from it: 1.5
    // seconds later gives 1500.
    EXPECT_EQ(request.GetParameters().ToString(),
              R"({"start":1746057600000,"batch":[{"method":"SellItem","uid":0,"time":0},)"
              R"({"method":"UnlockLayout","time":1500}]})");
}

TEST_F(JournalTest, TheTwentiethEntrySendsTheBatchAtOnce) {
    Act(20);
    EXPECT_THAT(BatchSizes(), ElementsAre(20));
    Act();
    journal->Flush();
    EXPECT_THAT(BatchSizes(), ElementsAre(20, 1));
}

TEST_F(JournalTest, WhileTheQueueIsBusyABatchWaitsForThirtySeconds) {
    const ValidationBatch batch(BatchLimits::FromServerSettings(), NowUtc(), nullptr);
    // The true stands for a busy queue. It raises the waiting time from 10 seconds to 30, and
    // exactly 30 is enough.
    EXPECT_FALSE(batch.IsReadyToSend(NowUtc().AddSeconds(29.999), true));
    EXPECT_TRUE(batch.IsReadyToSend(NowUtc().AddSeconds(30), true));
}

TEST_F(JournalTest, AnAtomicBatchOutlastsSizeAgeAndFlushes) {
    Act(2);
    // Opening an atomic batch first sends the two entries already waiting, so they do not become
    // part of it.
    journal->StartAtomicBatch();
    Act(25);
    Wait(60);
    journal->Flush();
    EXPECT_THAT(BatchSizes(), ElementsAre(2));
    EXPECT_TRUE(journal->HasOpenAtomicBatch());

    // Starting again while one is open changes nothing: the 25 entries still leave together.
    journal->StartAtomicBatch();
    journal->EndBatch();
    EXPECT_THAT(BatchSizes(), ElementsAre(2, 25));
}

TEST_F(JournalTest, ASequenceLongerThanTheServerTakesGoesInAtomicPiecesThatTheServerTakes) {
    journal->StartAtomicBatch();
    // Two full pieces go out by themselves and one entry remains in a batch that is still atomic,
    // so the flush does not send it and EndBatch does.
    Act(2 * kMostEntriesInABatch + 1);
    EXPECT_THAT(BatchSizes(), ElementsAre(kMostEntriesInABatch, kMostEntriesInABatch));
    EXPECT_TRUE(journal->HasOpenAtomicBatch());
    journal->Flush();
    journal->EndBatch();
    EXPECT_THAT(BatchSizes(), ElementsAre(kMostEntriesInABatch, kMostEntriesInABatch, 1));
    EXPECT_TRUE(journal.Requests()[1]->Callback()) << "each piece is answered to the journal";
}

TEST_F(JournalTest, AForcedSaveSendsExactlyOneBatch) {
    journal->ForceSave();
    Act(3);
    journal->ForceSave();
    journal->StartAtomicBatch();
    journal->ForceSave();
    // With nothing waiting a forced save sends an empty batch, with three entries it sends those
    // and no empty one besides, and it closes an empty atomic batch as well.
    EXPECT_THAT(BatchSizes(), ElementsAre(0, 3, 0));
    EXPECT_TRUE(journal.Requests()[0]->GetParameter("batch").IsArray());
    EXPECT_FALSE(journal->HasOpenBatch());
}

TEST_F(JournalTest, HelpAndActionsReachTheServerInTheOrderTheyHappened) {
    HelpJournal* help = SceneObject::Create("Help")->Add<HelpJournal>();
    Act();
    help->Help();
    Act();
    // An entry in one journal sends what the other has open. Without that, both sales would share
    // a batch and Help would lose its place between them.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("SellItem", "Help", "SellItem"));
    EXPECT_EQ(journal.Requests()[1]->CloudFunctionName(), "ProcessHelpBatch");

    journal->StartAtomicBatch();
    Act();
    help->Help();
    journal->ClaimHelpReward(Make<LootHelpExpRewardNode>());
    // An atomic batch is not cut short for the other journal, so Help arrives ahead of the sale
    // made before it.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("Help", "SellItem", "ClaimHelpReward"));
}

TEST_F(JournalTest, ARejectedBatchSilencesTheJournalUntilItIsReset) {
    journal->ForceSave();
    // This entry is still waiting when the answer to the first batch comes, and it must not be
    // sent after the rejection.
    Act();
    ServerRequest& rejected = *journal.Requests()[0];
    EXPECT_FALSE(rejected.Callback()(rejected, Make<ServerErrorNode>()));
    Act(20);
    journal->StartAtomicBatch();
    journal->ForceSave();
    Wait(60);
    EXPECT_THAT(BatchSizes(), ElementsAre(0));

    journal->Reset();
    journal->UnlockLayout();
    // Neither the waiting entry nor those made during the silence turn up after the reset.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UnlockLayout"));
}

TEST_F(JournalTest, AnAnswerReplacesTheMessagesOnlyWhenItHasAny) {
    const auto player = Make<LocalPlayer>();
    // OnProcessBatch is not handed a player, so the one whose messages it changes has to be set
    // here.
    MainController::CreateWithoutStartUp()->SetLocalPlayer(player);
    const auto answer = [&](const std::string& text) {
        EXPECT_TRUE(journal->OnProcessBatch(*Make<AnsweredRequest>(text), nullptr));
        return player->Messages().size();
    };
    // The unknown type and the entry without a type are skipped and do not spoil the first
    // message. An answer without messages then keeps that one, while an empty list clears it.
    EXPECT_EQ(answer(R"({"messages": [{"_t": "PetHelpMessageNode"}, {"_t": "FromTheFuture"}, {}]})"), 1u);
    EXPECT_EQ(answer("{}"), 1u);
    EXPECT_EQ(answer(R"({"messages": []})"), 0u);
}

}  // namespace
