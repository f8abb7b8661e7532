#pragma once

#include <cstdint>
#include <string_view>

#include "backend/store/Clubs.h"
#include "backend/store/MarketSales.h"

namespace Backend {

struct Call;
class Player;

/// The checks of a function's second step, for what is not the caller's own record. Each returns what it found, or
/// refuses the call with the game's error code; none changes anything.
namespace Rights {

/// The caller's place in his club (kUserNotInClub when he has none).
ClubMember OwnClub(Call& call);
/// The same, of at least that rank (kInsufficientRank).
ClubMember OwnClubRank(Call& call, int rank);
/// A club that exists (kClubNotFound).
Club ExistingClub(Call& call, std::string_view clubId);
/// The other player's place in the caller's club (kUserNotInSameClub).
ClubMember InSameClub(Call& call, const Player& other);
/// Only a club's members read or post on its channel, and there are no other channels (kNotAllowed).
void MayUseChannel(Call& call, std::string_view channel);
/// A sale that exists (kSaleNotFound).
Sale ExistingSale(Call& call, std::int64_t saleId);

}  // namespace Rights

}  // namespace Backend
