#pragma once

// Club gifts: a member's request for an ingredient, the units that the other members of his club give to it, and what
// his club mates see of it in his player info.

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

namespace Backend {

struct Call;
struct NeighbourHour;
class Player;
class Store;

namespace ClubGifts {

/// A gift of "DonateGuildGift" or "DonateGuildGiftForCash" to the owner's open request: the success record, or the
/// error record that the help answer lists. Only a member of the owner's club may give, no more than the request still
/// needs and no more than his own share; the units go to the owner as a message.
JsonValue Donate(Call& call, Player& owner, const JsonValue& command, bool& succeeded);

/// The player has joined the club because it took him on his application: his game resets his gift once for it, as
/// "ResetGuildGiftAfterApply", which restarts the cooldown then.
void JoinedByApplication(Store& store, const std::string& userId, const std::string& clubId);

/// The player has founded a club, or joined one that is open or invited him: his game resets his gift then, without a
/// word to the server, so the server does the same from the moment it takes him in. His request closes and the cooldown
/// starts again, and a reset still due for an earlier application is dropped, as the game forgets that he applied.
void JoinedDirectly(Store& store, const std::string& userId, std::int64_t now);

/// The request's ingredient, start and units received, and what the caller gave to it, for a player in a club.
void AddGiftToInfoText(Store& store, const std::string& userId, const std::string& callerId, std::string& infoText);

/// The work of a neighbour's hour in his club: he thanks for what was given to his request, now and then gives his
/// share to a club mate's, player's or neighbour's, and now and then asks for an ingredient himself, saying so in the
/// chat. The same rules hold as for a player's gifts.
void AskAndGive(NeighbourHour& hour);

void RegisterClubGifts();

}  // namespace ClubGifts
}  // namespace Backend
