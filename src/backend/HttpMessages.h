#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace Backend {

/// The longest head of a request that the listener reads: its request line and its headers.
inline constexpr std::size_t kMaxHeadBytes = std::size_t{64} << 10;

/// What the start of a connection's input holds.
struct ParsedRequest {
    enum class State {
        /// More has to come. Nothing is wrong yet.
        Incomplete,
        Complete,
        /// With the status to answer, after which the connection is closed.
        Refused,
    };

    State state = State::Incomplete;
    int refusal = 0;
    /// The bytes of the request, head and body, when it is complete.
    std::size_t size = 0;
    bool keepsAlive = true;
    /// The head has come and asks to be told before it sends its body.
    bool expectsContinue = false;
    /// Its address is the path and the query. A multipart form's body is its fields, each "name: content\n".
    HttpRequest request;
};

ParsedRequest ParseRequest(std::string_view input, std::size_t maxBodyBytes);

/// A status and no body.
HttpResponse StatusAnswer(int status);
/// The response as it goes on the wire. Headers that the listener sets itself, or that would break the head, are
/// left out.
std::string ResponseBytes(HttpResponse response, bool keepsAlive);

}  // namespace Backend
