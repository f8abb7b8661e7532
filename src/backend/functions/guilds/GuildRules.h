#pragma once

// What the club functions share: the game's error codes that the store does not name, and the messages to players.

#include <cstdint>
#include <string>

#include "backend/Handlers.h"
#include "backend/store/Clubs.h"

namespace Backend::Guilds {

namespace Codes {
inline constexpr int kGuildTypeInvalid = 504;
inline constexpr int kCannotPromoteAboveRank = 512;
inline constexpr int kMissingApplication = 515;
inline constexpr int kCannotBePromoted = 517;
inline constexpr int kUserCurrentlyDeclined = 526;
inline constexpr int kUserAlreadyInAnotherGuild = 527;
inline constexpr int kUserAlreadyInvited = 532;
inline constexpr int kUserNotInvited = 533;
inline constexpr int kUserDisabledInvites = 534;
inline constexpr int kApplicantInGuild = 535;
inline constexpr int kApplicantInAnotherGuild = 536;
inline constexpr int kUserRecentlyDeclinedInvite = 537;
}  // namespace Codes

inline constexpr int kMaxGuildSize = 20;
/// The first league of the game data, where every new club starts.
inline constexpr int kFirstLeagueId = 495001;
/// How long a decline keeps a player from applying again, and a declined invitation from being sent again.
inline constexpr std::int64_t kDeclineMilliseconds = 24LL * 60 * 60 * 1000;

void RequireRoom(Store& store, const Club& club);
/// Leaves a guild message for a player, who finds it at his next refresh.
void SendMessage(Store& store, const std::string& userId, const char* kind, const Club& club,
                 JsonValue extra = JsonValue::Object());

}  // namespace Backend::Guilds
