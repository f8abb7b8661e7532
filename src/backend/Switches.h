#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace Backend {

/// Makes the backend misbehave, for tests. Each switch takes the next so many requests that have `part` in their
/// address or body: the name of a function, of an operation or of a command, say. For the main thread.
class Switches {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();
    /// What a rejected batch is answered with.
    static constexpr int kRejectionCode = 113;

    // These stand in for the backend's answer, so nothing is stored.

    void RejectNextBatch();
    void GiveError(std::string part, int errorCode, int times = 1, int serviceCode = 1);
    void GiveStatus(std::string part, int httpStatus, int times = 1);
    void GiveBody(std::string part, std::string body, int times = 1);
    void CutOff(std::string part, int times = kAlways);

    // With these the backend does its work.

    void LoseAnswer(std::string part, int times = 1);
    void DelayAnswer(std::string part, double seconds, int times = 1);

    /// Back to good behaviour.
    void Clear() { switches.clear(); }

    /// Lets the oldest switch that fits change the route.
    void Apply(const HttpRequest& request, HttpRoute& route);

private:
    struct Switch {
        std::string part;
        int timesLeft = 0;
        std::function<void(HttpRoute&)> change;
    };

    void Give(std::string part, HttpResponse answer, int times);

    std::vector<Switch> switches;
};

}  // namespace Backend
