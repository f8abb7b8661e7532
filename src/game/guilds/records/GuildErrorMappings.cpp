/*
 * Turns a server error code into the text id of a message in two lookups: code to displayed error
 * type, then type to text id. Each lookup has its own fallback, so an unknown code or type still
 * gives a result. Callers may also start from a type of their own choosing and use only the second
 * step.
 */
#include "game/guilds/records/GuildErrorMappings.h"

#include <map>

#include "game/server/requests/ServerErrorCodes.h"

namespace {

using Type = GuildDisplayedErrorType;

const std::map<int, Type>& ErrorCodeToType() {
    namespace Codes = ServerErrorCodes;
    // Built on the first call and kept for the rest of the run, so returning it by reference is
    // sound.
    static const std::map<int, Type> table = {
        {Codes::GUILD_FULL, Type::GUILD_FULL},
        {Codes::GUILD_NOT_FOUND, Type::GUILD_NOT_FOUND},
        {Codes::USER_ALREADY_IN_GUILD, Type::CANNOT_JOIN_ALREADY_IN_GUILD},
        {Codes::USER_ALREADY_IN_ANOTHER_GUILD, Type::CANNOT_JOIN_ALREADY_IN_ANOTHER_GUILD},
        {Codes::APPLICANT_IN_GUILD, Type::CANNOT_APPROVE_ALREADY_IN_GUILD},
        {Codes::APPLICANT_IN_ANOTHER_GUILD, Type::CANNOT_APPROVE_ALREADY_IN_ANOTHER_GUILD},
        {Codes::USER_DISABLED_INVITES, Type::USER_DISABLED_INVITES},
        {Codes::USER_ALREADY_INVITED, Type::USER_ALREADY_INVITED},
        {Codes::GUILD_TYPE_INVALID, Type::GUILD_INVITE_ONLY},
        {Codes::ITEM_NOT_BUILT, Type::PLAYER_FOOD_CLUB_NOT_BUILD},
        {Codes::USER_NOT_INVITED, Type::USER_NOT_INVITED},
        {Codes::USER_RECENTLY_DECLINED_INVITE, Type::USER_RECENTLY_DECLINED_INVITE},
    };
    return table;
}

// Covers each type that the code table can yield, and GENERIC_ERROR as well. A new type added
// there needs a row here, or its message becomes the unknown one.
const std::map<Type, const char*>& ErrorTypeToMessageId() {
    static const std::map<Type, const char*> table = {
        {Type::GENERIC_ERROR, "GuildGenericError"},
        {Type::GUILD_DISABLED, "GuildDisabled"},
        {Type::GUILD_FULL, "GuildFull"},
        {Type::GUILD_NOT_FOUND, "GuildNotFound"},
        {Type::CANNOT_JOIN_ALREADY_IN_GUILD, "PlayerAlreadyInGuild"},
        {Type::CANNOT_JOIN_ALREADY_IN_ANOTHER_GUILD, "CannotJoinAlreadyInAnotherGuild"},
        {Type::CANNOT_APPROVE_ALREADY_IN_ANOTHER_GUILD, "CannotApproveAlreadyInAnotherGuild"},
        {Type::CANNOT_APPROVE_ALREADY_IN_GUILD, "CannotApproveAlreadyInGuild"},
        {Type::PLAYER_CURRENTLY_DECLINED, "PlayerCurrentlyDeclined"},
        {Type::USER_ALREADY_INVITED, "PlayerAlreadyInvited"},
        {Type::USER_DISABLED_INVITES, "PlayerDisabledInvites"},
        {Type::GUILD_INVITE_ONLY, "GuildInviteOnly"},
        {Type::PLAYER_FOOD_CLUB_NOT_BUILD, "PlayerFoodClubNotBuild"},
        {Type::GUILD_INVITE_FULL, "GuildInviteFull"},
        {Type::USER_NOT_INVITED, "GuildUserNotInvited"},
        {Type::USER_RECENTLY_DECLINED_INVITE, "UserRecentlyDeclinedPleaseWait"},
    };
    return table;
}

}  // namespace

// A code without a row counts as GENERIC_ERROR. GUILD_TYPE_INVALID gives GUILD_INVITE_ONLY, which
// GetMessageId then turns into "GuildInviteOnly".
GuildDisplayedErrorType GuildErrorMappings::GetErrorType(int serverErrorCode) {
    const auto found = ErrorCodeToType().find(serverErrorCode);
    return found != ErrorCodeToType().end() ? found->second : Type::GENERIC_ERROR;
}

std::string GuildErrorMappings::GetMessageId(GuildDisplayedErrorType type) {
    const auto found = ErrorTypeToMessageId().find(type);
    // Reached without a row only by a type that a caller passes in directly, not by one from
    // GetErrorType.
    return found != ErrorTypeToMessageId().end() ? found->second : UNKNOWN_ERROR_MESSAGE_ID;
}
