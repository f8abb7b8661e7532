/*
 * Checks when a keeper calls the player's progress saved. Its sink takes each checkpoint at once
 * and reports success, so a false from Save() comes from what the keeper itself still waits for
 * and not from a slow disk. The tests make work through the fixture's journal and fire the
 * server's events by hand in place of a real server's answers.
 */
#include <gtest/gtest.h>

#include "app/CheckpointKeeper.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/requests/ServerRequest.h"
#include "tests/support/PlayerFixture.h"

namespace {

/// Keeps every checkpoint at once, as a server whose disk is quick.
class KeptCheckpoints : public Backend::CheckpointSink {
public:
    void SetNewPlayer(const std::string& /*installationId*/, Backend::Snapshot /*snapshot*/) override {}
    void SubmitCheckpoint(Backend::Checkpoint checkpoint) override { kept.push_back(std::move(checkpoint)); }
    bool SaveCheckpoints() override { return true; }

    std::vector<Backend::Checkpoint> kept;
};

class CheckpointKeeperTest : public PlayerFixture {
protected:
    CheckpointKeeperTest() { SceneObject::Create("Server")->Add<ServerManager>(); }

    KeptCheckpoints sink;
    // Declared after the sink, so it is built once the sink exists and is destroyed before it.
    CheckpointKeeper keeper{sink};
};

}  // namespace

TEST_F(CheckpointKeeperTest, ProgressIsSavedOnceTheBatchesThatTheNewestCheckpointWaitsForAreAccepted) {
    EXPECT_TRUE(keeper.Save()) << "nothing to keep";
    journal->SellItem(1);
    journal->EndBatch();
    ASSERT_EQ(journal.Requests().size(), 1u);

    EXPECT_FALSE(keeper.Save()) << "a log-in after a crash would pass over the checkpoint";
    ASSERT_EQ(sink.kept.size(), 1u);
    EXPECT_EQ(sink.kept[0].batches.size(), 1u);

    // Stands for the server accepting the only batch; until then the checkpoint handed to the sink
    // does not count as saved.
    ServerManager::AnswerHandledEvent().Fire(journal.Requests()[0].Get());
    EXPECT_TRUE(keeper.Save());
    EXPECT_EQ(sink.kept.size(), 1u) << "nothing more was due";
}

TEST_F(CheckpointKeeperTest, NothingIsSavedFromALogInUntilThePlayerItBringsIsLoaded) {
    UserManager::LogInBeganEvent().Fire();
    EXPECT_FALSE(keeper.Save()) << "the server may not have the player on the screen";
    const Ptr<LocalPlayer> loaded = Reloaded();
    MainController::Instance()->SetLocalPlayer(loaded.Get());
    EXPECT_TRUE(keeper.Save());
    EXPECT_TRUE(sink.kept.empty());
}
