#pragma once

#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/items/ItemDescription.h"

using ItemDescriptionLoader = DescriptionLink<ItemDescription>;
