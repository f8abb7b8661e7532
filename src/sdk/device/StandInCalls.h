#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handles.h"

class HttpCall;

/// The address of the game's own server without its path ("http://host:port"), where the platforms' stand-ins
/// keep their services, so that a remote server serves them too.
std::string StandInServerOrigin();

/// What a platform's stand-in owes its caller later. A real SDK never answers inside the call that asked, so
/// neither does a stand-in: its answers, and the answers of its server calls, are raised at the start of a frame,
/// in the order they were queued.
class StandInCalls {
public:
    /// Runs `work` at the start of the next frame.
    void Later(std::function<void()> work);
    /// Hands `call` to `done` at the start of the frame after it has finished, whether or not it succeeded.
    void Await(Ptr<HttpCall> call, std::function<void(const HttpCall& call)> done);

private:
    void Pump();

    struct Waiting {
        Ptr<HttpCall> call;
        std::function<void(const HttpCall& call)> done;
    };

    std::vector<std::function<void()>> later;
    std::vector<Waiting> waiting;
    bool pumps = false;
};
