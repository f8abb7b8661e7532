#pragma once

#include <string>
#include <utility>

#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

/// A call of the game's to one of the server's functions, signed as the game signs it: with the API key, its
/// installation and, once it has logged in, its session's token.
inline HttpRequest GameCall(const std::string& function, std::string body, const std::string& apiKey,
                            const std::string& installation, const std::string& token = "") {
    HttpRequest request = HttpRequest::Post("/api/" + function, std::move(body));
    request.SetHeader("X-API-Key", apiKey);
    request.SetHeader("X-Installation-Id", installation);
    if (!token.empty()) {
        request.SetHeader("X-Session-Token", token);
    }
    return request;
}

/// What a game asks "CreateGuild" with, for a club of that name open to anybody, or to those who apply or are invited
/// ("APPLY", "INVITE").
inline JsonValue NewClub(const std::string& name, const std::string& membershipType = "OPEN") {
    const JsonValue choices = JsonValue::Object({{"name", name},
                                                 {"membershipType", membershipType},
                                                 {"playstyle", "RELAXED"},
                                                 {"logo", 2},
                                                 {"logoBg", 3},
                                                 {"langId", "en"}});
    return JsonValue::Object({{"guild", choices.ToString()}});
}
