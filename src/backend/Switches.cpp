/*
 * Keeps a list of switches in the order they were given, each with a text to look for, a number of
 * uses left and a change to make to a route. The public methods differ only in the change they
 * add; Apply spends one use of the first switch that fits a request.
 */
#include "backend/Switches.h"

#include <utility>

#include "backend/Handlers.h"
#include "engine/base/Text.h"

namespace Backend {

void Switches::RejectNextBatch() {
    GiveError("ProcessValidationBatch", kRejectionCode);
}

void Switches::GiveError(std::string part, int errorCode, int times, int serviceCode) {
    Give(std::move(part), Refusal(errorCode, "Refused on request", serviceCode).Response(), times);
}

void Switches::GiveStatus(std::string part, int httpStatus, int times) {
    Give(std::move(part), EmptyResponse(httpStatus), times);
}

void Switches::GiveBody(std::string part, std::string body, int times) {
    Give(std::move(part), {.status = 200, .body = std::move(body)}, times);
}

void Switches::Give(std::string part, HttpResponse answer, int times) {
    // The answer is captured by value, so each use hands out the same one.
    switches.push_back({std::move(part), times, [answer](HttpRoute& route) { route.answer = answer; }});
}

void Switches::CutOff(std::string part, int times) {
    switches.push_back({std::move(part), times, [](HttpRoute& route) { route.fault = HttpRoute::Fault::Unreachable; }});
}

void Switches::LoseAnswer(std::string part, int times) {
    switches.push_back(
        {std::move(part), times, [](HttpRoute& route) { route.fault = HttpRoute::Fault::LoseResponse; }});
}

void Switches::DelayAnswer(std::string part, double seconds, int times) {
    switches.push_back({std::move(part), times, [seconds](HttpRoute& route) { route.delaySeconds = seconds; }});
}

void Switches::Apply(const HttpRequest& request, HttpRoute& route) {
    for (Switch& candidate : switches) {
        // A spent switch stays in the list and is passed over. After GiveStatus("X", 500, 2) and
        // CutOff("X"), two requests with "X" get the 500 and the third is cut off.
        if (candidate.timesLeft > 0 &&
            (Contains(request.url, candidate.part) || Contains(request.body, candidate.part))) {
            --candidate.timesLeft;
            candidate.change(route);
            // One switch at most acts on a request, so a delay and a lost answer for the same part
            // fall on successive requests, not on one.
            return;
        }
    }
}

}  // namespace Backend
