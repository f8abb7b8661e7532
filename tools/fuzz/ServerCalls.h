#pragma once

#include <string>
#include <string_view>

#include "backend/Server.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

/// How the fuzz targets of the server's functions call them, as a game would.
namespace ServerCalls {

/// The fuzzer's bytes, read as a JSON object, laid over the parameters that get a call past the session's checks,
/// and the function's method, when it is one of a family.
inline JsonValue LayOver(JsonValue parameters, std::string_view bytes, const std::string& method) {
    const JsonValue given = JsonValue::TryParse(std::string(bytes)).value_or(JsonValue::Object());
    for (const JsonMember& member : given.Members()) {
        parameters.Set(member.key, member.value);
    }
    if (!method.empty()) {
        parameters.Set("method", method);
    }
    return parameters;
}

/// Null for an answer that is no JSON.
inline JsonValue Call(Backend::Server& server, const std::string& installation, const std::string& token,
                      const std::string& function, const std::string& body) {
    HttpRequest request = HttpRequest::Post("/api/" + function, body);
    request.SetHeader("X-API-Key", server.ApiKey());
    request.SetHeader("X-Installation-Id", installation);
    request.SetHeader("X-Session-Token", token);
    return JsonValue::TryParse(server.Answer(request).body).value_or(nullptr);
}

inline JsonValue LogIn(Backend::Server& server, const std::string& installation, const std::string& token) {
    return Call(server, installation, token, "ProcessUserRequest",
                R"({"method": "GetOrCreateItems", "clientVersion": "1.0.0"})");
}

}  // namespace ServerCalls
