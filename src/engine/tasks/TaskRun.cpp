#include "engine/tasks/TaskRun.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shield.h"

namespace {

struct WaitingTasks {
    std::vector<Ptr<TaskRun>> runs;
};

}  // namespace

TaskRun::TaskRun(Task task, SceneObject* host) : root(std::move(task)), host(host) {
    EnterChild(root->coroutine);
}

TaskRun* TaskRun::Enlist(Task task, SceneObject* host) {
    const Ptr<TaskRun> run = Make<TaskRun>(std::move(task), host);
    PerRun<WaitingTasks>().runs.push_back(run);
    return run;
}

void TaskRun::ResumeDue() {
    ResumeWhere(&TaskRun::IsDue);
}

void TaskRun::ResumeAtEndOfFrame() {
    ResumeWhere(&TaskRun::IsDueAtEndOfFrame);
    std::erase_if(PerRun<WaitingTasks>().runs, [](const Ptr<TaskRun>& run) { return !run->IsRunning(); });
}

void TaskRun::ResumeWhere(bool (TaskRun::*isDue)() const) {
    const auto& runs = PerRun<WaitingTasks>().runs;
    // By index and up to the present count: a task may start others.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        TaskRun& run = *runs[i];
        try {
            if (!run.stopped && run.wait && (run.*isDue)()) {
                run.Resume();
            }
        } catch (...) {
            ReportEscapedFailure("The wait of a task", run.host);
            run.Stop();
        }
    }
}

void TaskRun::StopAll() {
    for (const Ptr<TaskRun>& run : std::exchange(PerRun<WaitingTasks>().runs, {})) {
        run->Stop();
    }
}

void TaskRun::Stop() {
    stopped = true;
    if (!executing) {
        stack.clear();
        // Moved out first: the task's locals may come back here as they are destroyed.
        const std::optional<Task> ending = std::exchange(root, std::nullopt);
    }
}

void TaskRun::EnterChild(Task::Coroutine child) {
    child.promise().run = this;
    stack.push_back(child);
}

void TaskRun::WaitFor(TaskWait what) {
    wait = std::move(what);
    waitingSince = Frame::Number();
}

bool TaskRun::IsDue() const {
    if (waitingSince == Frame::Number()) {
        return false;
    }
    switch (wait->kind) {
        case TaskWait::Kind::NextFrame:
            return true;
        case TaskWait::Kind::EndOfFrame:
            return false;
        case TaskWait::Kind::GameTime:
            return Frame::PreciseTime() >= wait->until;
        case TaskWait::Kind::RealTime:
            return Frame::PreciseRealTime() >= wait->until;
        case TaskWait::Kind::Condition:
            return wait->condition();
    }
    return false;
}

bool TaskRun::IsDueAtEndOfFrame() const {
    return wait->kind == TaskWait::Kind::EndOfFrame;
}

void TaskRun::Resume() {
    wait.reset();
    executing = true;
    while (!wait && !stack.empty()) {
        const Task::Coroutine innermost = stack.back();
        innermost.resume();
        if (innermost.done()) {
            stack.pop_back();
        }
    }
    executing = false;

    if (root && stack.empty()) {
        Shielded("A task", host, [&] { root->await_resume(); });
    }
    if (stopped || stack.empty()) {
        Stop();
    }
}
