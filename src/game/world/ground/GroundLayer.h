#pragma once

#include "engine/base/EnumNames.h"

/// Every building stands on one layer, so a rug and a table can share a cell.
NAMED_ENUM(GroundLayer, Default, Rug);
