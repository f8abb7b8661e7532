#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// The ranks of a club's members, with the game's own numbers.
namespace ClubRanks {
inline constexpr int kMember = 10;
inline constexpr int kManager = 100;
inline constexpr int kLeader = 1000;
}  // namespace ClubRanks

struct Club {
    std::string id;
    std::string name;
    /// Its type, logo, description, level and the like, as the club's functions keep them.
    JsonValue body;
    /// Milliseconds since the epoch.
    std::int64_t created = 0;
};

struct ClubMember {
    std::string userId;
    std::string clubId;
    int rank = ClubRanks::kMember;
    std::int64_t joined = 0;
};

/// A player's wish to join a club, or a club's wish to have a player.
struct ClubRequest {
    std::string clubId;
    std::string userId;
    /// The applicant's message, or whoever sent the invitation under "inviter".
    JsonValue body;
    std::int64_t created = 0;
};

/// Food clubs, their members and ranks, applications and invitations. A player is a member of one club at most.
/// These only keep the records: whether the caller may change them is for the club's functions to check first.
namespace Clubs {

std::optional<Club> Find(Store& store, std::string_view clubId);
/// Names are compared without regard to case.
std::optional<Club> FindByName(Store& store, std::string_view name);
/// Those whose name holds the text, in any case, oldest first. An empty text finds all.
std::vector<Club> Search(Store& store, std::string_view text, int limit);

/// Its id, or none when the name is taken. The founder becomes its leader, and leaves no other club behind: he
/// must not be a member of one.
std::optional<std::string> Create(Store& store, std::string_view name, const JsonValue& body, std::string_view founder,
                                  std::int64_t now);
void SetBody(Store& store, std::string_view clubId, const JsonValue& body);
/// False when the name is another club's.
bool Rename(Store& store, std::string_view clubId, std::string_view name);
/// With its members, applications and invitations.
void Delete(Store& store, std::string_view clubId);

/// Highest rank first, then by who joined first.
std::vector<ClubMember> Members(Store& store, std::string_view clubId);
std::optional<ClubMember> MembershipOf(Store& store, std::string_view userId);
/// He must not be a member of a club. His applications and invitations, to any club, are dropped.
void AddMember(Store& store, std::string_view clubId, std::string_view userId, int rank, std::int64_t now);
void SetRank(Store& store, std::string_view userId, int rank);
/// False when he was in no club.
bool RemoveMember(Store& store, std::string_view userId);

void AddApplication(Store& store, const ClubRequest& application);
bool RemoveApplication(Store& store, std::string_view clubId, std::string_view userId);
/// Oldest first.
std::vector<ClubRequest> ApplicationsTo(Store& store, std::string_view clubId);
std::vector<ClubRequest> ApplicationsOf(Store& store, std::string_view userId);

void AddInvitation(Store& store, const ClubRequest& invitation);
bool RemoveInvitation(Store& store, std::string_view clubId, std::string_view userId);
std::vector<ClubRequest> InvitationsFrom(Store& store, std::string_view clubId);
std::vector<ClubRequest> InvitationsOf(Store& store, std::string_view userId);

}  // namespace Clubs

}  // namespace Backend
