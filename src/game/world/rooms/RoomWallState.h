#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"

NAMED_ENUM(RoomWallSide, Inside, Outside);
/// Dynamic walls stand only where they hide nothing of their room.
NAMED_ENUM(RoomWallState, Dynamic, Up, Down);

/// How the walls of all rooms are shown. It outlives the scene.
namespace RoomWallStateManager {

RoomWallState State();
/// The value after the last is the first again.
void SetState(RoomWallState value);
bool IsDynamic();
bool IsUp();
bool IsDown();

Event<RoomWallState>& OnWallStateChange();

}  // namespace RoomWallStateManager
