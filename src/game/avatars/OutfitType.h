#pragma once

#include "engine/base/EnumNames.h"

/// The values are saved. Shared stands for every outfit at once.
NAMED_ENUM(OutfitType, Casual = 1, Formal, Sports, Swimwear, Sleepwear, Shared);
