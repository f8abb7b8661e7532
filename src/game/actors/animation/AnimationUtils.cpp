/*
 * Waits by looking at the player once a frame, and then runs a callback or another task. The owner
 * starts the whole wait as its own task.
 */
#include "game/actors/animation/AnimationUtils.h"

#include "engine/animation/ClipPlayer.h"

namespace AnimationUtils {
namespace {

// Both parameters are taken by value, because the task goes on after its caller has returned.
Task WaitAndCall(Ref<ClipPlayer> player, std::function<void()> callback) {
    co_await WaitForAnimationToStop(player);
    if (callback) {
        callback();
    }
}

Task WaitAndRun(Ref<ClipPlayer> player, std::optional<Task> next) {
    co_await WaitForAnimationToStop(player);
    if (next) {
        Task& task = *next;
        co_await task;
    }
}

}  // namespace

Task WaitForAnimationToStop(Ref<ClipPlayer> player) {
    // A player that is not playing ends the wait without a frame passing.
    while (player && player->IsPlaying()) {
        co_await NextFrame();
    }
}

TaskHandle CallFunctionWhenAnimationStops(Component* owner, ClipPlayer* player, std::function<void()> callback) {
    return owner->StartTask(WaitAndCall(player, std::move(callback)));
}

TaskHandle CallCoroutineWhenAnimationStops(Component* owner, ClipPlayer* player, std::optional<Task> next) {
    return owner->StartTask(WaitAndRun(player, std::move(next)));
}

}  // namespace AnimationUtils
