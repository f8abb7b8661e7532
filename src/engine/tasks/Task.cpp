#include "engine/tasks/Task.h"

#include "engine/scene/Frame.h"
#include "engine/tasks/TaskRun.h"

Task::Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

Task& Task::operator=(Task&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Task::~Task() {
    if (coroutine) {
        coroutine.destroy();
    }
}

bool Task::await_suspend(Coroutine parent) {
    parent.promise().run->EnterChild(coroutine);
    return true;
}

void Task::await_resume() const {
    if (coroutine.promise().failure) {
        std::rethrow_exception(coroutine.promise().failure);
    }
}

Task Task::promise_type::get_return_object() {
    return Task(Coroutine::from_promise(*this));
}

void Task::promise_type::unhandled_exception() {
    failure = std::current_exception();
}

TaskWait::TaskWait(Kind kind, double until, std::function<bool()> condition)
    : kind(kind), until(until), condition(std::move(condition)) {}

bool TaskWait::await_ready() const {
    return kind == Kind::Condition && condition();
}

void TaskWait::await_suspend(Task::Coroutine waiting) {
    waiting.promise().run->WaitFor(*this);
}

TaskWait NextFrame() {
    return TaskWait(TaskWait::Kind::NextFrame);
}

TaskWait EndOfFrame() {
    return TaskWait(TaskWait::Kind::EndOfFrame);
}

TaskWait Seconds(float seconds) {
    return TaskWait(TaskWait::Kind::GameTime, Frame::PreciseTime() + seconds);
}

TaskWait RealSeconds(float seconds) {
    return TaskWait(TaskWait::Kind::RealTime, Frame::PreciseRealTime() + seconds);
}

TaskWait Until(std::function<bool()> condition) {
    return TaskWait(TaskWait::Kind::Condition, 0, std::move(condition));
}

TaskHandle::TaskHandle(TaskRun* run) : run(run) {}

bool TaskHandle::IsRunning() const {
    return run && run->IsRunning();
}

void TaskHandle::Stop() {
    if (run) {
        run->Stop();
    }
}

TaskWait TaskHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}
