#pragma once

#include <atomic>

/// The state that lasts from the engine's start to its shutdown.
namespace RunState {

void* Create(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));

/// Destroys every PerRun value, the newest first. No other thread may be running.
void DropAll();

}  // namespace RunState

/// The one T of this run, made on first use. It takes the place of a mutable static, so that the game can be shut down
/// and started afresh inside one process.
template <class T>
T& PerRun() {
    static std::atomic<void*> slot = nullptr;
    void* value = slot.load(std::memory_order_acquire);
    if (!value) {
        value = RunState::Create(
            slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(value);
}
