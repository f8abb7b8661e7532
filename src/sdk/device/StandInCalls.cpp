#include "sdk/device/StandInCalls.h"

#include <utility>

#include "engine/base/Settings.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"

std::string StandInServerOrigin() {
    const std::string server = Settings::Get("SERVER_URL");
    const std::size_t hostStart = server.find("://");
    const std::size_t pathStart = hostStart == std::string::npos ? std::string::npos : server.find('/', hostStart + 3);
    return server.substr(0, pathStart);
}

void StandInCalls::Later(std::function<void()> work) {
    if (!std::exchange(pumps, true)) {
        FrameLoop::Add(FrameStage::Arrivals, [this] { Pump(); });
    }
    later.push_back(std::move(work));
}

void StandInCalls::Await(Ptr<HttpCall> call, std::function<void(const HttpCall& call)> done) {
    // An empty job, queued just to get the pump registered.
    Later([] {});
    waiting.push_back({std::move(call), std::move(done)});
}

void StandInCalls::Pump() {
    // The queue is swapped out first, so work queued by this work waits for the next frame.
    for (std::function<void()>& work : std::exchange(later, {})) {
        work();
    }
    // Finished entries leave `waiting` before a callback runs, because a callback may call Await
    // and change the list.
    std::vector<Waiting> finished;
    std::erase_if(waiting, [&](Waiting& entry) {
        if (!entry.call->IsDone()) {
            return false;
        }
        finished.push_back(std::move(entry));
        return true;
    });
    for (const Waiting& entry : finished) {
        entry.done(*entry.call);
    }
}
