#pragma once

#include "engine/base/EnumNames.h"

/// Directions as the player sees them on the screen.
NAMED_ENUM(FaceDirection, UP, DOWN, LEFT, RIGHT);
