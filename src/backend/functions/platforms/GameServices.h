#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Backend {

class Store;

/// A player of the phone platform's game services, which this server plays too.
struct GameServicesPlayer {
    std::string id;
    std::string name;
};

/// Serves the game services' stand-in under /games/: sign-in, codes for the game's server, friends, profiles,
/// leaderboards and achievements.
void RegisterGameServices();

/// The player that a server authorisation code was issued to, if it is one of this server's and not used or old. A
/// code is good once.
std::optional<GameServicesPlayer> RedeemGameServicesCode(Store& store, std::string_view code);

}  // namespace Backend
