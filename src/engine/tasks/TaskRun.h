#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"

class SceneObject;

/// One started task, with the children it is waiting on.
class TaskRun : public Managed {
public:
    TaskRun(Task task, SceneObject* host);

    /// A run that the frame loop will resume, once Resume has taken it to its first wait.
    static TaskRun* Enlist(Task task, SceneObject* host);
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void StopAll();

    bool IsRunning() const { return !stopped; }
    void Resume();
    void Stop();

    void EnterChild(Task::Coroutine child);
    void WaitFor(TaskWait what);

private:
    static void ResumeWhere(bool (TaskRun::*isDue)() const);
    bool IsDue() const;
    bool IsDueAtEndOfFrame() const;

    std::optional<Task> root;
    /// The root and its children, the one that runs last.
    std::vector<Task::Coroutine> stack;
    std::optional<TaskWait> wait;
    std::int64_t waitingSince = 0;
    Ref<SceneObject> host;
    bool executing = false;
    bool stopped = false;
};
