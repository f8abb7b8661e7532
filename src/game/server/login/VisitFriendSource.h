#pragma once

#include "engine/base/EnumNames.h"

/// Where a visit to another world was started.
NAMED_ENUM(VisitFriendSource, Market, Pedestrian, Guild, Chat, Friend_Bar, Other);
