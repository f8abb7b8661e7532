#pragma once

#include "engine/base/EnumNames.h"
#include "game/server/records/GuildMembershipRankType.h"

/// Who may come in: anyone, whoever a leader or manager accepts, or only whom they invite.
NAMED_ENUM(GuildType, OPEN = 0, APPLY = 1, INVITE = 2);

NAMED_ENUM(GuildPlayStyle, RELAXED = 1, ACTIVE = 2, COMPETITIVE = 3);
