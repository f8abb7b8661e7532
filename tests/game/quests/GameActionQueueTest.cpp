/*
 * Runs a GameActionQueue frame by frame and reads its behaviour from a string. A queued
 * CallDescription creates an action that makes a call when it starts, and QueueNote uses that call
 * to append to notes, so the text shows the order of starting. The tests fill the queue, let time
 * pass with Run and then look at notes, the top menu or the queue itself.
 */
#include "game/quests/actions/GameActionQueue.h"

#include "engine/base/Log.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/MoveCameraGameAction.h"
#include "tests/support/MenuFixture.h"

namespace {

// The description adds its action to the parent as a component. The action gets back to the
// description for the call and completes in the same step; a call that throws never reaches the
// completion.
struct CallDescription : GameActionDescription {
    struct Action : GameAction {
        void StartGameAction() override {
            GetDescription<CallDescription>()->call();
            OnGameActionCompleted();
        }
    };

    CallDescription(int priority, std::function<void()> call) : GameActionDescription(priority), call(call) {}
    GameAction* CreateGameActionImpl(SceneObject* parent) override { return parent->Add<Action>(); }

    std::function<void()> call;
};

class GameActionQueueTest : public MenuFixture {
protected:
    void QueueNote(const std::string& note, int priority = 0) {
        queue.QueueAction(Make<CallDescription>(priority, [this, note] { notes += note; }));
    }

    GameActionQueue& queue = *SceneObject::Create("Ground")->Add<GameActionQueue>();
    std::string notes;
};

TEST_F(GameActionQueueTest, OneStartsEachFrameByPriorityThenByArrival) {
    // Lower numbers go first: a at -1000, b at -25, then c and d, tied at 0, in order of arrival,
    // and e at 50.
    for (const auto& [note, priority] : {std::pair("c", 0), {"b", -25}, {"d", 0}, {"e", 50}, {"a", -1000}}) {
        QueueNote(note, priority);
    }
    Run();
    EXPECT_EQ(notes, "a");
    Run(0.1f);
    EXPECT_EQ(notes, "abcde");
}

TEST_F(GameActionQueueTest, APauseAMenuAndARunningActionHoldTheRestBack) {
    MenuBase& menu = BuildMenu("PopUp");
    queue.QueueMenu(&menu);
    // The wait begins once the menu is closed. Two seconds with the menu open use up none of it;
    // the 0.5 and 0.7 afterwards pass its one second.
    queue.QueueWait(1);
    QueueNote("done");
    queue.SetPaused(true);
    PressBack();
    EXPECT_EQ(TopMenu(), "");
    queue.SetPaused(false);
    Run(2);
    EXPECT_EQ(TopMenu(), "PopUp");

    PressBack();
    Run(0.5f);
    // Removal reaches what is still queued, not the wait that is already running.
    queue.RemoveActions<WaitGameActionDescription>();
    EXPECT_TRUE(As<WaitGameAction>(queue.CurrentGameAction()));
    EXPECT_EQ(notes, "");
    Run(0.7f);
    EXPECT_EQ(notes, "done");
}

TEST_F(GameActionQueueTest, AnActionThatFailsDoesNotBlockTheQueue) {
    queue.QueueAction(Make<CallDescription>(0, [] { throw std::runtime_error("broken"); }));
    QueueNote("next");
    Run(0.1f);
    EXPECT_EQ(notes, "next");
    EXPECT_EQ(Log::TakeFailures().size(), 1U);
}

TEST_F(GameActionQueueTest, AGroupFromTheGameDataIsQueuedAndCanBeSearched) {
    using Move = MoveCameraGameActionDescription;
    queue.QueueActionGroup(*GameData::Parse<GameActionGroupDescription>(
        R"(<actions><moveCamera x="1" priority="5"/><moveCamera x="2"/></actions>)"));
    // The search follows queue order: x=2, without a priority of its own, stands ahead of x=1 with
    // its 5.
    EXPECT_EQ(queue.FindGameActionInQueue<Move>()->x, 2);
    queue.RemoveActions<Move>([](Move& move) { return move.x == 2; });
    EXPECT_TRUE(queue.HasActionTypeInQueue<Move>());
    queue.RemoveActions<GameActionDescription>();
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
