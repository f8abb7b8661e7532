/*
 * Starts coroutines on a component, steps the frames by hand and reads back a string to see which
 * parts of each body ran, and in what order. The recipe holds the bodies and the string, while the
 * host component decides how long they may run.
 */
#include "engine/tasks/Task.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Its tasks leave a trail of letters.
struct Recipe : Managed {
    // Writes its mark when the coroutine's locals are destroyed, so '~' appears both after a
    // normal end and when a task is ended at a wait.
    struct CleanUp {
        std::string& trail;
        ~CleanUp() { trail += '~'; }
    };

    Task Stir() {
        const CleanUp cleanUp{trail};
        trail += 's';
        co_await Seconds(1);
        trail += 't';
    }

    Task Cook() {
        trail += 'c';
        co_await Stir();
        trail += 'k';
        co_await EndOfFrame();
        trail += 'e';
    }

    Task GiveUp(Ref<Component> host) {
        host->StopAllTasks();
        trail += 'g';
        co_await NextFrame();
        trail += '!';
    }

    Task Rest() {
        const CleanUp cleanUp{trail};
        co_await RealSeconds(1);
        trail += 'r';
    }

    Task Burn() {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    }

    Task BurnAndServe() {
        co_await Burn();
        trail += '!';
    }

    std::string trail;
};

class TaskTest : public testing::Test {
protected:
    Component* host = SceneObject::Create("Stove")->Add<Component>();
    Ptr<Recipe> recipe = Make<Recipe>();
};

TEST_F(TaskTest, RunsAtOnceAndAChildResumesItsParentInTheSameFrame) {
    const TaskHandle task = host->StartTask(recipe->Cook());
    host->SetEnabled(false);
    // At half speed a step of 1 counts as 0.5 for Seconds(1), so the first step leaves Stir
    // waiting and the second completes it. Disabling the host does not stop the task.
    Frame::SetTimeScale(0.5f);
    FrameLoop::Step(1);
    EXPECT_EQ(recipe->trail, "cs");
    FrameLoop::Step(1);
    EXPECT_EQ(recipe->trail, "cst~ke");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, DeactivationEndsATaskWithItsChildAndCleansUp) {
    host->StartTask(recipe->Cook());
    host->SetActive(false);
    // An inactive host refuses the task before its body starts, or the trail would hold a second
    // 'c'.
    EXPECT_FALSE(host->StartTask(recipe->Cook()));
    host->SetActive(true);
    FrameLoop::Step(1);
    EXPECT_EQ(recipe->trail, "cs~");
}

TEST_F(TaskTest, RealSecondsIgnoreTheTimeScaleAndDestructionEndsATask) {
    host->StartTask(recipe->Rest());
    Frame::SetTimeScale(0);
    FrameLoop::Step(0.5f);
    EXPECT_EQ(recipe->trail, "");
    FrameLoop::Step(0.5f);
    EXPECT_EQ(recipe->trail, "r~");

    // The time scale is still 0, so Seconds(1) cannot run out and only the destruction can end
    // this task. That takes effect in the next step, not at the call.
    const TaskHandle stirring = host->StartTask(recipe->Stir());
    Destroy(host->Object());
    EXPECT_TRUE(stirring.IsRunning());
    FrameLoop::Step();
    EXPECT_FALSE(stirring.IsRunning());
    EXPECT_EQ(recipe->trail, "r~s~");
}

TEST_F(TaskTest, ATaskThatStopsItselfRunsOnToItsNextWait) {
    host->StartTask(recipe->GiveUp(host));
    FrameLoop::Step();
    EXPECT_EQ(recipe->trail, "g");
}

TEST_F(TaskTest, AFailureEndsTheParentTooAndIsLoggedOnce) {
    host->StartTask(recipe->BurnAndServe());
    FrameLoop::Step();
    EXPECT_EQ(recipe->trail, "");
    EXPECT_THAT(Log::TakeFailures(), ElementsAre(HasSubstr("Stove failed: burnt")));
}

TEST_F(TaskTest, AMemberTaskKeepsItsObjectUntilItEnds) {
    host->StartTask(recipe->Stir());
    // The exchanged pointer is a temporary that dies with this statement, which leaves the running
    // task as the recipe's only keeper.
    const Ref<Recipe> watched = std::exchange(recipe, nullptr);
    FrameLoop::Step();
    EXPECT_TRUE(watched);
    FrameLoop::Step(1);
    EXPECT_FALSE(watched);
}

}  // namespace
