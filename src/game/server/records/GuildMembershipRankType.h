#pragma once

#include "engine/base/EnumNames.h"

/// A member's rank in a guild. The higher value is the higher rank.
NAMED_ENUM(GuildMembershipRankType, MEMBER = 10, MANAGER = 100, LEADER = 1000);
