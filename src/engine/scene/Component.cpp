/*
 * Carries out what a component asks for itself: changes of state go to Lifecycle, and tasks go to
 * TaskRun with a handle kept here so that they can be stopped together.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/Lifecycle.h"
#include "engine/tasks/TaskRun.h"

std::uint32_t SearchMemo::NewKind() {
    static std::atomic<std::uint32_t> kinds = 0;
    return kinds.fetch_add(1, std::memory_order_relaxed);
}

// At least doubles, so that growing stays rare: kind 5 with size 4 gives 8 entries. The added ones
// start as Unknown.
void SearchMemo::Grow(std::uint32_t kind) {
    const std::uint32_t grown = std::max(kind + 1, size * 2);
    auto* larger = new Entry[grown];
    std::copy(entries, entries + size, larger);
    delete[] entries;
    entries = larger;
    size = grown;
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (life.enabled != value) {
        Lifecycle::Instance().NoteComponentChange();
    }
    life.enabled = value;
    if (life.created) {
        Lifecycle::Instance().Refresh(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return life.enabled && !life.dying && sceneObject && sceneObject->IsActiveInScene();
}

void Component::SetActive(bool active) {
    sceneObject->SetActive(active);
}

TaskHandle Component::StartTask(Task task) {
    if (life.dying || !sceneObject || !sceneObject->IsActiveInScene()) {
        return {};
    }
    TaskRun* run = TaskRun::Enlist(std::move(task), sceneObject);
    // Finished tasks are dropped at each start, so the list does not grow with every task ever
    // run.
    std::erase_if(life.tasks, [](const TaskHandle& earlier) { return !earlier.IsRunning(); });
    life.tasks.emplace_back(run);
    run->Resume();
    return TaskHandle(run);
}

void Component::StopAllTasks() {
    // The list is emptied first, so a task started while others stop does not disturb this loop.
    for (TaskHandle& task : std::exchange(life.tasks, {})) {
        task.Stop();
    }
}

void Destroy(Component* component) {
    if (component) {
        Lifecycle::Instance().Doom(*component);
    }
}

void DestroyNow(Component* component) {
    if (component) {
        Lifecycle::Instance().Destroy(*component);
    }
}
