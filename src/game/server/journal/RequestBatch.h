#pragma once

#include "game/server/journal/Validation.h"
#include "game/server/requests/ServerRequest.h"

/// The most entries that one batch carries, whatever the server settings say: the server refuses a batch of more. One
/// that nothing else closes, such as a long script's, goes out in pieces of this many.
inline constexpr int kMostEntriesInABatch = 500;

/// When a batch is ready to send.
struct BatchLimits {
    static BatchLimits FromServerSettings();

    /// The number of entries.
    int capacity = 0;
    /// The age in seconds, while no other request is in flight.
    int duration = 0;
    /// The age in seconds, in any case.
    int maxDuration = 0;
};

/// Journal entries that will travel in one request. It began at that request's start time.
class RequestBatch : public Managed {
public:
    /// Stamps the entry with the milliseconds since the batch began.
    void EnqueueValidation(Validation validation, DateTime validationTime);
    /// Puts the entries into the request.
    void End();

    virtual int Size() const;
    virtual bool IsReadyToSend(DateTime now, bool isOtherRequestInProgress) const;
    /// What carries on where this one, full, leaves off; none when the next entry simply opens a new batch.
    virtual Ptr<RequestBatch> Continuation(DateTime now) const;

    ServerRequest* Request() const { return request; }

protected:
    RequestBatch(const BatchLimits& limits, Ptr<ServerRequest> request);

private:
    std::int64_t MillisecondsSinceStart(DateTime time) const;

    BatchLimits limits;
    JsonValue validationParameters = JsonValue::Array();
    Ptr<ServerRequest> request;
};

class ValidationBatch : public RequestBatch {
public:
    ValidationBatch(const BatchLimits& limits, DateTime now, ServerRequest::ProcessResponse callback);
};

/// Stays open, whatever its size and age, until it is ended on purpose.
class AtomicValidationBatch : public ValidationBatch {
public:
    AtomicValidationBatch(DateTime now, ServerRequest::ProcessResponse callback);

    bool IsReadyToSend(DateTime, bool) const override { return false; }
    /// Another atomic batch, so that the rest of the sequence stays together.
    Ptr<RequestBatch> Continuation(DateTime now) const override;
};

/// Is sent although it has no entries.
class EmptyValidationBatch : public ValidationBatch {
public:
    EmptyValidationBatch(DateTime now, ServerRequest::ProcessResponse callback);

    int Size() const override { return 1; }
};

/// The help given to other players.
class HelpBatch : public RequestBatch {
public:
    HelpBatch(const BatchLimits& limits, DateTime now, ServerRequest::ProcessResponse callback);
};
