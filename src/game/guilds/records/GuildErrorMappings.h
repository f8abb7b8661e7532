#pragma once

#include <string>

#include "engine/base/EnumNames.h"

/// What a failed guild call tells the player.
NAMED_ENUM(GuildDisplayedErrorType, GENERIC_ERROR = 0, GUILD_DISABLED = 1, GUILD_FULL = 2, GUILD_NOT_FOUND = 3,
           CANNOT_JOIN_ALREADY_IN_GUILD = 4, CANNOT_JOIN_ALREADY_IN_ANOTHER_GUILD = 5,
           CANNOT_APPROVE_ALREADY_IN_ANOTHER_GUILD = 6, CANNOT_APPROVE_ALREADY_IN_GUILD = 7,
           PLAYER_CURRENTLY_DECLINED = 8, USER_ALREADY_INVITED = 9, USER_DISABLED_INVITES = 10, GUILD_INVITE_ONLY = 11,
           PLAYER_FOOD_CLUB_NOT_BUILD = 12, GUILD_INVITE_FULL = 13, USER_NOT_INVITED = 14,
           USER_RECENTLY_DECLINED_INVITE = 15);

/// The two fixed tables behind the guild error dialog. No server code leads to GUILD_DISABLED,
/// PLAYER_CURRENTLY_DECLINED or GUILD_INVITE_FULL: the client shows those itself.
namespace GuildErrorMappings {

inline constexpr const char* UNKNOWN_ERROR_MESSAGE_ID = "GuildUnknownError";

/// GENERIC_ERROR for a code that the table does not list.
GuildDisplayedErrorType GetErrorType(int serverErrorCode);
/// "GuildUnknownError" for a type without a text.
std::string GetMessageId(GuildDisplayedErrorType type);

}  // namespace GuildErrorMappings
