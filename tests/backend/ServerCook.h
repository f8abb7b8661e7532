#pragma once

#include <string>
#include <utility>

#include "backend/Server.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"
#include "tests/backend/GameCall.h"

/// One game on its own installation, as the server sees it: it logs in and calls the server's functions. Each call
/// is a new batch, as a game's would be.
struct ServerCook {
    ServerCook(Backend::Server& server, std::string installation)
        : server(server), installation(std::move(installation)) {}

    JsonValue Post(const std::string& function, JsonValue parameters) {
        parameters.Set("sessionId", sessionId);
        parameters.Set("requestId", requestId++);
        parameters.Set("start", ++start);
        return JsonValue::Parse(
            server.Answer(GameCall(function, parameters.ToString(), server.ApiKey(), installation, token)).body);
    }

    /// Gives the messages that the log-in brings. A refused log-in keeps the last session's token.
    JsonValue LogIn() {
        const JsonValue answer =
            Post("ProcessUserRequest", JsonValue::Object({{"method", "GetOrCreateItems"}, {"clientVersion", "1.2.3"}}));
        if (answer["sessionToken"].IsString()) {
            token = answer["sessionToken"].AsString();
        }
        sessionId = answer["result"]["sessionId"].AsInt();
        id = answer["result"]["userId"].AsString();
        return answer["result"]["messages"];
    }

    JsonValue Club(const char* method, JsonValue parameters = JsonValue::Object()) {
        parameters.Set("method", method);
        return Post("ProcessGuildRequest", std::move(parameters));
    }

    /// Founds an open club of that name and gives its id.
    std::string FoundOpenClub(const char* name) { return Club("CreateGuild", NewClub(name))["guild"]["id"].AsString(); }

    Backend::Server& server;
    std::string installation;
    std::string token;
    std::string id;
    int sessionId = 0;
    int requestId = 0;
    int start = 0;
};
