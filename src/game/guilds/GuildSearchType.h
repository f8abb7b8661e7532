#pragma once

#include "engine/base/EnumNames.h"

/// What the search tab looks for: neighbours of a play style, or guilds by a text.
NAMED_ENUM(GuildSearchType, RelaxedNeighbours = 1, ActiveNeighbours = 2, CompetitiveNeighbours = 3, SearchWithKeys = 4);
