#include "tools/drive/WireLog.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"

#include <fmt/core.h>

#include <algorithm>

JsonValue Exchange::RequestJson() const {
    return JsonValue::TryParse(request.body).value_or(nullptr);
}

JsonValue Exchange::ResponseJson() const {
    return response ? JsonValue::TryParse(response->body).value_or(nullptr) : nullptr;
}

std::string Exchange::Outcome() const {
    if (!response) {
        return "no answer";
    }
    return response->error.empty() ? fmt::format("{}, {} bytes", response->status, response->body.size())
                                   : response->error;
}

void WireLog::Attach() {
    Http::AddObserver([this](HttpCall& call) {
        inFlight.push_back({&call, exchanges.size()});
        exchanges.push_back({.sentAt = Clock::UtcNow(), .request = call.Request()});
    });
}

void WireLog::Update() {
    for (const InFlight& flight : inFlight) {
        if (flight.call->IsDone()) {
            exchanges[flight.index].response = flight.call->Response();
        }
    }
    std::erase_if(inFlight, [](const InFlight& flight) { return flight.call->IsDone(); });
}

void WireLog::Detach() {
    inFlight.clear();
}

std::vector<Exchange> WireLog::Find(std::string_view part) const {
    std::vector<Exchange> found;
    std::ranges::copy_if(exchanges, std::back_inserter(found), [part](const Exchange& exchange) {
        return Contains(exchange.request.url, part) || Contains(exchange.request.body, part);
    });
    return found;
}

void WireLog::Clear() {
    // Gives the memory back too, so that the game's own figures leave the log out.
    exchanges = {};
    inFlight = {};
}
