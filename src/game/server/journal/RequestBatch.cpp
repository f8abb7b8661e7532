/*
 * Gathers journal entries in a JSON array and decides when they are due to be sent. A batch owns
 * its request from the start, because entry times and the batch's age both count from the
 * request's start time. End must run before the request goes out, as only then do the entries
 * reach it.
 */
#include "game/server/journal/RequestBatch.h"

#include "game/server/ServerSettings.h"
#include "game/server/journal/BatchRequests.h"

#include <algorithm>
#include <utility>

BatchLimits BatchLimits::FromServerSettings() {
    const ServerSettingsDescription& settings = ServerSettings();
    // The smaller value wins: a setting of 800 gives 500, while 200 stays 200.
    return {std::min(settings.maxBatchSize, kMostEntriesInABatch), settings.batchDuration, settings.maxBatchDuration};
}

RequestBatch::RequestBatch(const BatchLimits& limits, Ptr<ServerRequest> request) : limits(limits), request(request) {}

void RequestBatch::EnqueueValidation(Validation validation, DateTime validationTime) {
    // Throws if the command already has a parameter called "time".
    validation.AddParameter("time", MillisecondsSinceStart(validationTime));
    validationParameters.Add(validation.Parameters());
}

void RequestBatch::End() {
    request->SetParameter("batch", validationParameters);
}

int RequestBatch::Size() const {
    return validationParameters.Size();
}

bool RequestBatch::IsReadyToSend(DateTime now, bool isOtherRequestInProgress) const {
    if (validationParameters.Size() >= limits.capacity) {
        return true;
    }
    // Whole seconds only, so 9999 ms count as 9. With duration 10 and maxDuration 30, a batch aged
    // 12 s waits while another request is running, but at 30 s it goes regardless.
    const std::int64_t ageInSeconds = MillisecondsSinceStart(now) / 1000;
    return (!isOtherRequestInProgress && ageInSeconds >= limits.duration) || ageInSeconds >= limits.maxDuration;
}

Ptr<RequestBatch> RequestBatch::Continuation(DateTime) const {
    return nullptr;
}

std::int64_t RequestBatch::MillisecondsSinceStart(DateTime time) const {
    return time.EpochMilliseconds() - request->StartTime();
}

ValidationBatch::ValidationBatch(const BatchLimits& limits, DateTime now, ServerRequest::ProcessResponse callback)
    : RequestBatch(limits, Make<ValidationRequest>(now, std::move(callback))) {}

AtomicValidationBatch::AtomicValidationBatch(DateTime now, ServerRequest::ProcessResponse callback)
    : ValidationBatch({}, now, std::move(callback)) {}

Ptr<RequestBatch> AtomicValidationBatch::Continuation(DateTime now) const {
    // The next batch has a request of its own, so its entry times count from now, but it keeps the
    // same callback.
    return Make<AtomicValidationBatch>(now, Request()->Callback());
}

EmptyValidationBatch::EmptyValidationBatch(DateTime now, ServerRequest::ProcessResponse callback)
    : ValidationBatch({}, now, std::move(callback)) {}

HelpBatch::HelpBatch(const BatchLimits& limits, DateTime now, ServerRequest::ProcessResponse callback)
    : RequestBatch(limits, Make<HelpRequest>(now, std::move(callback))) {}
