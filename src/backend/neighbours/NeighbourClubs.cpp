/*
 * Founds one club with a fixed name, body and founder, then fills it from a fixed list of members.
 * The people named here are looked up in the store and not created, so they must be there before
 * Seed runs. It reports nothing when it stops early.
 */
#include "backend/neighbours/NeighbourClubs.h"

#include <array>
#include <optional>
#include <string>

#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"

namespace Backend::NeighbourClubs {
namespace {

constexpr std::string_view kFounder = "townTamsin";
constexpr std::array<std::string_view, 5> kMembers = {"townCyrus", "townNadia", "townSaoirse", "townTomasz",
                                                      "townIngrid"};
/// The club's first league, as the game data number it.
constexpr int kFirstLeagueId = 495001;

JsonValue Body() {
    return JsonValue::Object({{"description", "Neighbours who cook for the feast together. All welcome!"},
                              {"membershipType", "OPEN"},
                              {"playstyle", "ACTIVE"},
                              {"logo", 3},
                              {"logoBg", 1},
                              {"langId", "en"},
                              {"leagueId", kFirstLeagueId},
                              {"leagueExp", 0},
                              {"points", 0},
                              {"guildMedals", JsonValue::Array()},
                              {"isNew", false}});
}

// An id that the store does not know counts as not free, just like a player who has a club
// already.
bool IsFree(Store& store, std::string_view userId) {
    return Player::Find(store, std::string(userId)).has_value() && !Clubs::MembershipOf(store, userId);
}

}  // namespace

void Seed(Store& store) {
    // A club of this name ends the seeding before the members are looked at, so one who has left
    // it since is not brought back.
    if (Clubs::FindByName(store, kClubName) || !IsFree(store, kFounder)) {
        return;
    }
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    const std::optional<std::string> clubId = Clubs::Create(store, kClubName, Body(), kFounder, now);
    if (!clubId) {
        return;
    }
    // Each is checked on his own: if one of the five is in another club, the other four can still
    // join.
    for (const std::string_view member : kMembers) {
        if (IsFree(store, member)) {
            Clubs::AddMember(store, *clubId, member, ClubRanks::kMember, now);
        }
    }
}

}  // namespace Backend::NeighbourClubs
