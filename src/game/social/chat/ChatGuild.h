#pragma once

#include <optional>
#include <string>

#include "engine/base/Text.h"
#include "game/server/records/GuildMembershipRankType.h"

/// What the chat asks of the player's food club.
namespace ChatGuild {

/// The club's channel, or none while the player is in no club.
std::optional<std::string> PlayerChannel();
/// Whether the server has said which club the player is in, if any.
bool HasGotPlayerGuildInfo();
/// Asks the server unless a request is on its way.
void RequestPlayerGuildInfo();
/// How many applications to join the player's club wait for an answer.
int GuildApplicationCount();
/// A member's rank, or none when he is no member.
std::optional<GuildMembershipRankType> MemberRank(const std::string& userId);
/// The display name of a member's rank, or none when he is no member.
OptionalText MemberRankName(const std::string& userId);
/// Closes the chat and opens the club's menu on the player's own club, or on the search for one.
void ShowMyGuild();
void ShowGuildSearch();

}  // namespace ChatGuild
