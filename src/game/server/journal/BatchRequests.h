#pragma once

#include "game/server/requests/ServerRequest.h"

#include <utility>

/// A request that carries a batch of entries. It survives a quit, and the server knows a repeat of it.
class BatchRequest : public ServerRequest {
public:
    using ServerRequest::ServerRequest;

    bool IsStorable() const override { return true; }
    bool IsRetryable() const override { return true; }
};

class ValidationRequest : public BatchRequest {
public:
    ValidationRequest() = default;
    ValidationRequest(DateTime now, ProcessResponse callback)
        : BatchRequest("ProcessValidationBatch", now, std::move(callback)) {}
};

class HelpRequest : public BatchRequest {
public:
    HelpRequest() = default;
    HelpRequest(DateTime now, ProcessResponse callback) : BatchRequest("ProcessHelpBatch", now, std::move(callback)) {}
};
