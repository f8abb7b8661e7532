/*
 * Calls a function one frame later, keeping its own copy meanwhile.
 */
#include "game/foundation/utils/FunctionalUtils.h"

Task FunctionalUtils::OnInvokeNextFrame(std::function<void()> function) {
    co_await NextFrame();
    function();
}
