#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

class Driver;
class LocalBackend;

/// What a club that anybody may join is founded with, as the club menu sends it.
inline JsonValue OpenClubSettings() {
    return JsonValue::Object({{"membershipType", "OPEN"},
                              {"playstyle", "RELAXED"},
                              {"logo", 2},
                              {"logoBg", 5},
                              {"leagueId", 495001},
                              {"langId", "en"}});
}

/// The player founds an open club on the server, and the game hears of it. Gives the club's id.
std::string FoundAnOpenClub(Driver& game, LocalBackend& backend, const std::string& leader, std::string_view name);
