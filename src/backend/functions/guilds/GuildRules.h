#pragma once

// What the club functions share: their errors, the reading of a club's fields and the messages to players.

#include <cstdint>
#include <string>

#include "backend/Handlers.h"

namespace Backend::Guilds {

namespace Codes {
inline constexpr int kGuildTypeInvalid = 504;
inline constexpr int kUserAlreadyInGuild = 505;
inline constexpr int kUserNotInGuild = 507;
inline constexpr int kGuildFull = 508;
inline constexpr int kUserNotInSameGuild = 511;
inline constexpr int kCannotPromoteAboveRank = 512;
inline constexpr int kInsufficientRank = 513;
inline constexpr int kMissingApplication = 515;
inline constexpr int kCannotBePromoted = 517;
inline constexpr int kGuildNotFound = 521;
inline constexpr int kUserCurrentlyDeclined = 526;
inline constexpr int kUserAlreadyInAnotherGuild = 527;
inline constexpr int kGroupNotFound = 528;
inline constexpr int kUserAlreadyInvited = 532;
inline constexpr int kUserNotInvited = 533;
inline constexpr int kUserDisabledInvites = 534;
inline constexpr int kApplicantInGuild = 535;
inline constexpr int kApplicantInAnotherGuild = 536;
inline constexpr int kUserRecentlyDeclinedInvite = 537;
}  // namespace Codes

inline constexpr int kLeader = 1000;
inline constexpr int kManager = 100;
inline constexpr int kMember = 10;
inline constexpr int kMaxGuildSize = 20;
/// The first league of the game data, where every new club starts.
inline constexpr int kFirstLeagueId = 1000101;
/// How long a decline keeps a player from applying again, and a declined invitation from being sent again.
inline constexpr std::int64_t kDeclineMilliseconds = 24LL * 60 * 60 * 1000;

std::int64_t NowMilliseconds();
/// The club of that id; refuses with 521 when there is none.
JsonValue RequireGuild(Store& store, const std::string& guildId);
/// The caller's club; refuses with 507 when he is in none.
JsonValue RequireOwnGuild(Call& call);
/// What the game may see of a club: all but the server's own fields.
JsonValue Summary(const JsonValue& guild);
/// The player's own club, with its channel.
JsonValue OwnGuild(const JsonValue& guild);
int SizeOf(const JsonValue& guild);
/// Moves a person to a rank, or out of the club with rank 0.
void SetRank(JsonValue& guild, const std::string& userId, int rank);
/// Leaves a guild message for a player, who reads it at his next refresh.
void SendMessage(Store& store, const std::string& userId, const char* kind, const JsonValue& guild,
                 JsonValue extra = JsonValue::Object());

}  // namespace Backend::Guilds
