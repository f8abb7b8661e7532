/*
 * Looks up clubs, memberships and sales in the store for a call, and hands back the row found or
 * refuses through Require. The optionals are dereferenced right after it, so these functions rely
 * on Require not returning when its condition is false.
 */
#include "backend/functions/Rights.h"

#include "backend/Handlers.h"
#include "backend/store/ChatHistory.h"

namespace Backend::Rights {

ClubMember OwnClub(Call& call) {
    std::optional<ClubMember> membership = Clubs::MembershipOf(call.store, call.Caller().Id());
    Require(membership.has_value(), Errors::kUserNotInClub, "The player is in no club");
    return std::move(*membership);
}

ClubMember OwnClubRank(Call& call, int rank) {
    ClubMember membership = OwnClub(call);
    // The rank asked for is itself enough: with 2 asked for, 2 passes and 1 is refused.
    Require(membership.rank >= rank, Errors::kInsufficientRank, "The player's rank is too low for that");
    return membership;
}

Club ExistingClub(Call& call, std::string_view clubId) {
    std::optional<Club> club = Clubs::Find(call.store, clubId);
    Require(club.has_value(), Errors::kClubNotFound, "There is no such club");
    return std::move(*club);
}

ClubMember InSameClub(Call& call, const Player& other) {
    // Checked first, so a caller without a club gets kUserNotInClub, while another player with no
    // club or a different one gives kUserNotInSameClub.
    const ClubMember own = OwnClub(call);
    std::optional<ClubMember> theirs = Clubs::MembershipOf(call.store, other.Id());
    Require(theirs && theirs->clubId == own.clubId, Errors::kUserNotInSameClub, "The players are not in one club");
    return std::move(*theirs);
}

void MayUseChannel(Call& call, std::string_view channel) {
    const std::optional<std::string> clubId = ChatHistory::ClubOfChannel(channel);
    // Looked up directly and not through OwnClub, so that a caller in no club is refused with
    // kNotAllowed, like one from another club.
    const std::optional<ClubMember> membership = Clubs::MembershipOf(call.store, call.Caller().Id());
    Require(clubId && membership && membership->clubId == *clubId, Errors::kNotAllowed,
            "Only the club's members use its channel");
}

// Says nothing of whose sale it is; a function that cares compares that itself.
Sale ExistingSale(Call& call, std::int64_t saleId) {
    std::optional<Sale> sale = MarketSales::Find(call.store, saleId);
    Require(sale.has_value(), Errors::kSaleNotFound, "There is no such sale");
    return std::move(*sale);
}

}  // namespace Backend::Rights
