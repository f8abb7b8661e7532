#pragma once

#include <functional>
#include <optional>

#include "engine/tasks/Task.h"

class ClipPlayer;

/// Waiting for clip players. One that is missing or destroyed has stopped.
namespace AnimationUtils {

Task WaitForAnimationToStop(Ref<ClipPlayer> player);
/// Both wait as a task of `owner`.
TaskHandle CallFunctionWhenAnimationStops(Component* owner, ClipPlayer* player, std::function<void()> callback);
TaskHandle CallCoroutineWhenAnimationStops(Component* owner, ClipPlayer* player, std::optional<Task> next);

}  // namespace AnimationUtils
