#pragma once

#include <string_view>

#include "engine/base/DateTime.h"
#include "tools/drive/PreparedPlayer.h"

class Driver;

namespace Backend {
class Store;
}

/// A player of level 15 who has met every feature, as the long journeys' seasoned player has by then: 200,000 coins and
/// 2,000 gems, the vouchers that his levels gave him, the club hut, the trading stall, the food truck's stop and the
/// rest built, the dishes that the club's orders ask for, the fun and calm that the town's larder asks for and flour to
/// sell, a pup named Rex in his house, and four neighbours on his bar as bookmarked friends of growing bonds. What the
/// server keeps of him comes with SettleSeasonedPlayer.
PreparedPlayer SeasonedPlayer();

/// What the server keeps of the seasoned player, once his account exists: he is a member of the neighbours' club, whose
/// last club events took it one step short of the next league with a bronze medal, and his stall holds flour that a
/// neighbour bought, whose coins wait, and lemons still on offer.
void SettleSeasonedPlayer(Backend::Store& store, std::string_view userId, DateTime now);

/// The tour's player of one of each, between a newcomer and the seasoned player: level 10 with its vouchers, the club
/// hut, the stall and the rest built, his pup Rex, and one neighbour, Hector, on his bar as a bookmarked friend. What
/// the server keeps of him comes with SettleRegularPlayer, and his log-in to the social network with
/// StartAsRegularPlayer.
PreparedPlayer RegularPlayer();

/// What the server keeps of the regular player: a club of his own, of which he is the one member, with one line of his
/// in its chat, and one sale on his stall, still on offer.
void SettleRegularPlayer(Backend::Store& store, std::string_view userId, DateTime now);

/// Starts the driver's game as the regular player, as StartAsSeasonedPlayer does the seasoned one. He has linked his
/// town to a new user of the social network, on which Hector is his friend and has sent him one gift of coins.
void StartAsRegularPlayer(Driver& game);

/// Starts the driver's game as the seasoned player, on the local backend, and comes into his town: a new player is made
/// him, and the game is loaded again once the server holds the rest. A player who has played already is left as he is.
void StartAsSeasonedPlayer(Driver& game);

/// As StartAsSeasonedPlayer, and his town is linked to a new user of the social network, on which the four friends of
/// his bar are his friends too and have each sent him a gift. The seasoned player of the other starts has no backup.
void StartAsSeasonedPlayerOnTheNetwork(Driver& game);
