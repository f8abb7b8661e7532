#pragma once

#include <string>
#include <utility>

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
