#include "tools/drive/WireLog.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

std::size_t HeaderBytes(const std::vector<HttpHeader>& headers) {
    std::size_t bytes = headers.capacity() * sizeof(HttpHeader);
    for (const HttpHeader& header : headers) {
        bytes += header.name.capacity() + header.value.capacity();
    }
    return bytes;
}

}  // namespace

// The longest journey of the suite looks back over about 2 MiB of calls, and the endurance journey's half hour over
// 4.5 MiB; a seasoned player's hour under the monkey sends about 5 MiB.
const std::size_t WireLog::kBudgetBytes = std::size_t{16} << 20;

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

std::size_t Exchange::Bytes() const {
    std::size_t size = sizeof(Exchange) + request.method.capacity() + request.url.capacity() + request.body.capacity() +
                       request.peer.capacity() + HeaderBytes(request.headers);
    if (response) {
        size += response->body.capacity() + response->error.capacity() + HeaderBytes(response->headers);
    }
    return size;
}

void WireLog::Attach() {
    Http::AddObserver([this](HttpCall& call) {
        inFlight.push_back({&call, forgotten + exchanges.size()});
        Add({.sentAt = Clock::UtcNow(), .request = call.Request()});
    });
}

void WireLog::Update() {
    bool answered = false;
    for (const InFlight& flight : inFlight) {
        // A call that was let go while it was in flight stays forgotten when its answer comes.
        if (flight.call->IsDone() && flight.number >= forgotten) {
            Exchange& exchange = exchanges[flight.number - forgotten];
            bytes -= exchange.Bytes();
            exchange.response = flight.call->Response();
            bytes += exchange.Bytes();
            answered = true;
        }
    }
    std::erase_if(inFlight, [](const InFlight& flight) { return flight.call->IsDone(); });
    if (answered) {
        KeepWithinBudget();
    }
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
    forgotten = 0;
    bytes = 0;
}

void WireLog::Add(Exchange exchange) {
    bytes += exchange.Bytes();
    exchanges.push_back(std::move(exchange));
    KeepWithinBudget();
}

void WireLog::KeepWithinBudget() {
    while (bytes > budgetBytes && exchanges.size() > 1) {
        bytes -= exchanges.front().Bytes();
        exchanges.pop_front();
        ++forgotten;
    }
}
