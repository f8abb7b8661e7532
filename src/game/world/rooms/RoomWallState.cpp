/*
 * Keeps one wall display state for the run and tells subscribers when it changes.
 */
#include "game/world/rooms/RoomWallState.h"

#include <utility>

#include "engine/base/PerRun.h"

namespace RoomWallStateManager {

namespace {

// Must equal the number of RoomWallState values, or SetState would wrap at the wrong place.
constexpr int kStateCount = 3;

struct WallDisplay {
    RoomWallState state = RoomWallState::Dynamic;
    Event<RoomWallState> changed;
};

}  // namespace

RoomWallState State() {
    return PerRun<WallDisplay>().state;
}

void SetState(RoomWallState value) {
    // Down is 2, so one past it is 3, and 3 % 3 gives 0, Dynamic.
    const auto state = static_cast<RoomWallState>(static_cast<int>(value) % kStateCount);
    // The new state is stored before the event fires, so a handler that calls State() sees it.
    // Setting the current state again fires nothing.
    if (std::exchange(PerRun<WallDisplay>().state, state) != state) {
        OnWallStateChange().Fire(state);
    }
}

bool IsDynamic() {
    return State() == RoomWallState::Dynamic;
}

bool IsUp() {
    return State() == RoomWallState::Up;
}

bool IsDown() {
    return State() == RoomWallState::Down;
}

Event<RoomWallState>& OnWallStateChange() {
    return PerRun<WallDisplay>().changed;
}

}  // namespace RoomWallStateManager
