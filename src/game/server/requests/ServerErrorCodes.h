/*
 * Names the numbers by which the queue and the features recognise a refusal by the server. In an
 * answer the service code is looked at first: kPlatform leads to a resend whatever the error code,
 * and only otherwise does the error code choose the outcome.
 */
#pragma once

/// The values of ServerErrorNode::errorCode.
namespace ServerErrorCodes {

inline constexpr int MISSING_USER = 2;
inline constexpr int INVALID_SESSION = 13;
// Treated as a success: the queue clears the error before the callback runs.
inline constexpr int REPEATED_REQUEST = 17;
inline constexpr int INVALID_BALANCE_VERSION = 18;
// Shares one dialog with the soft mode and with CLIENT_VERSION_AHEAD_OF_SERVER, and stops the
// queue.
inline constexpr int SERVER_IN_HARD_MAINTENANCE_MODE = 21;
inline constexpr int CLIENT_VERSION_INVALID = 22;
inline constexpr int SERVER_IN_SOFT_MAINTENANCE_MODE = 24;
inline constexpr int CLIENT_VERSION_AHEAD_OF_SERVER = 25;
inline constexpr int MISSING_SOCIAL = 30;
// Looked for in the body of a failed call, where it moves the game to the fallback server.
inline constexpr int REDIRECT_SUBMIT_SERVER = 31;
inline constexpr int ITEM_NOT_FOUND = 113;
inline constexpr int ITEM_NOT_BUILT = 114;
inline constexpr int MARKET_DISABLED = 228;
inline constexpr int SALE_NOT_FOUND = 303;
inline constexpr int HELP_ALREADY_BEEN_GIVEN = 401;
inline constexpr int GUILD_TYPE_INVALID = 504;
inline constexpr int USER_ALREADY_IN_GUILD = 505;
inline constexpr int USER_NOT_IN_GUILD = 507;
inline constexpr int GUILD_FULL = 508;
inline constexpr int USER_NOT_IN_SAME_GUILD = 511;
inline constexpr int CANNOT_PROMOTE_ABOVE_RANK = 512;
inline constexpr int INSUFFICIENT_RANK = 513;
inline constexpr int MISSING_APPLICATION = 515;
inline constexpr int CANNOT_BE_PROMOTED = 517;
inline constexpr int GUILD_NOT_FOUND = 521;
inline constexpr int GUILD_DISABLED = 523;
inline constexpr int CANNOT_AFFORD_CREATE_GUILD = 524;
inline constexpr int CANNOT_AFFORD_EDIT_NAME_GUILD = 525;
inline constexpr int USER_CURRENTLY_DECLINED = 526;
inline constexpr int USER_ALREADY_IN_ANOTHER_GUILD = 527;
inline constexpr int GROUP_NOT_FOUND = 528;
inline constexpr int SNAPSHOT_NOT_READY = 529;
inline constexpr int USER_ALREADY_INVITED = 532;
inline constexpr int USER_NOT_INVITED = 533;
inline constexpr int USER_DISABLED_INVITES = 534;
inline constexpr int APPLICANT_IN_GUILD = 535;
inline constexpr int APPLICANT_IN_ANOTHER_GUILD = 536;
inline constexpr int USER_RECENTLY_DECLINED_INVITE = 537;
inline constexpr int GUILD_GIFT_REQUEST_EXPIRED = 2006;
// Has a text of its own in the reload dialog.
inline constexpr int GUILD_GIFT_REQUEST_COOLDOWN = 2007;
// Arrives with a failed call, unlike INVALID_SESSION, and logs the player out before a reload is
// offered.
inline constexpr int INVALID_SESSION_TOKEN = 3003;

}  // namespace ServerErrorCodes

/// The values of ServerErrorNode::serviceCode that the game tells apart.
namespace ServerServiceCodes {

inline constexpr int kUser = 1;
/// The server's own machinery. Whatever its error, the request is sent again.
inline constexpr int kPlatform = 30;

}  // namespace ServerServiceCodes
