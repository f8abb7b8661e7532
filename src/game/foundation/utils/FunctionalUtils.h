#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

namespace FunctionalUtils {

Task OnInvokeNextFrame(std::function<void()> function);

/// Calls a method of `owner` in the next frame, with copies of the arguments, unless its tasks are stopped first.
template <class Owner, class Method, class... Arguments>
void InvokeNextFrame(Owner* owner, Method method, Arguments... arguments) {
    owner->StartTask(OnInvokeNextFrame(std::bind_front(method, owner, std::move(arguments)...)));
}

}  // namespace FunctionalUtils
