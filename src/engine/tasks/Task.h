#pragma once

// Tasks are coroutines that belong to a component (Component::StartTask). What a caller may rely on:
//  - A started task runs at once up to its first wait.
//  - `co_await OtherTask()` runs a child, which resumes its parent in the frame it ends and dies with it.
//  - A task ends when it is stopped or its object is deactivated or destroyed; its locals are destroyed then. One that
//    stops itself runs on to its next wait.
//  - A task that is a method of a Managed object keeps that object from being freed.
// Take arguments by value, hold handles rather than raw pointers across a wait, and never make a capturing lambda a
// task.

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/base/Handles.h"

class Component;
class TaskRun;

class [[nodiscard]] Task {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine parent);
    void await_resume() const;

private:
    friend class TaskRun;
    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

class Task::promise_type {
public:
    promise_type() = default;

    template <std::derived_from<Managed> Self, class... Others>
    explicit promise_type(Self& self, Others&...) : self(static_cast<const Managed*>(&self)) {}

    Task get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    TaskRun* run = nullptr;
    std::exception_ptr failure;

private:
    Ptr<const Managed> self;
};

/// Something a task can wait for; made by the functions below.
class [[nodiscard]] TaskWait {
public:
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    explicit TaskWait(Kind kind, double until = 0, std::function<bool()> condition = {});

    bool await_ready() const;
    void await_suspend(Task::Coroutine waiting);
    void await_resume() const {}

private:
    friend class TaskRun;

    Kind kind;
    double until;
    std::function<bool()> condition;
};

TaskWait NextFrame();
TaskWait EndOfFrame();
/// Waits for scaled game time, and for at least one frame.
TaskWait Seconds(float seconds);
/// Waits for unscaled time, and for at least one frame.
TaskWait RealSeconds(float seconds);
/// Tests the condition now and then once a frame; does not wait when it already holds.
TaskWait Until(std::function<bool()> condition);

/// Names a started task. An empty handle, or one whose task has ended, is not running and can be stopped harmlessly.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(TaskRun* run);

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();

    /// `co_await handle.Finished()` waits for a task that was started elsewhere, without owning it.
    TaskWait Finished() const;

private:
    Ref<TaskRun> run;
};
