#pragma once

#include "engine/base/EnumNames.h"

/// What a player can run short of.
NAMED_ENUM(ResourceType, None = 0, Gold = 700, Gems = 800, Vouchers = 900, Stickers = 1000);
