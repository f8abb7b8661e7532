#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/HttpMessages.h"

/// Whatever a connection sends is read as a request, or as the start of one, or refused with a status; a request that
/// was read never claims more bytes than came.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kMaxBody = 4096;
    const Backend::ParsedRequest parsed = Backend::ParseRequest(input, kMaxBody);
    using State = Backend::ParsedRequest::State;
    if ((parsed.state == State::Complete && (parsed.size > size || parsed.request.url.empty())) ||
        (parsed.state == State::Refused && parsed.refusal < 400)) {
        std::abort();
    }
    if (parsed.state == State::Complete) {
        Backend::ResponseBytes({.status = 200, .headers = parsed.request.headers, .body = parsed.request.body},
                               parsed.keepsAlive);
    }
    return 0;
}
