#pragma once

// Each kind carries the operations of one server function. The journal's two are in journal/BatchRequests.h.

#include <string_view>
#include <utility>

#include "engine/base/EnumNames.h"
#include "game/server/requests/ServerRequest.h"

class SaleNode;

/// A request whose operation travels as its "method".
class OperationRequest : public ServerRequest {
protected:
    OperationRequest(const char* function, std::string_view operation, DateTime now, ProcessResponse callback);
};

class RetryableServerRequest : public OperationRequest {
public:
    RetryableServerRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

class NonretryableServerRequest : public OperationRequest {
public:
    NonretryableServerRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

class UserRequest : public SessionlessServerRequest {
public:
    UserRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

/// The log-in, which may take longer than other requests.
class GetOrCreateItemsRequest : public UserRequest {
public:
    GetOrCreateItemsRequest(DateTime now, ProcessResponse callback);
};

class AccountRequest : public SessionlessServerRequest {
public:
    AccountRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

/// A feature's request in one of its two forms: a retryable one takes the next of the session's request numbers and
/// cannot be cancelled, the other can.
template <class FeatureRequest, bool retryable>
class RetryForm : public FeatureRequest {
public:
    RetryForm(std::string_view operation, DateTime now, ServerRequest::ProcessResponse callback)
        : FeatureRequest(operation, now, std::move(callback)) {}

    bool IsRetryable() const override { return retryable; }
};

class GuildRequest : public OperationRequest {
protected:
    GuildRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

using RetryableGuildRequest = RetryForm<GuildRequest, true>;
using NonretryableGuildRequest = RetryForm<GuildRequest, false>;

NAMED_ENUM(MarketWorldRefreshType, APPOINTMENT, PREMIUM);

class MarketRequest : public OperationRequest {
public:
    // Kept for whoever handles the answer, and not sent.
    Ptr<SaleNode> sale;
    MarketWorldRefreshType refreshType = MarketWorldRefreshType::APPOINTMENT;

protected:
    MarketRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

using RetryableMarketRequest = RetryForm<MarketRequest, true>;
using NonretryableMarketRequest = RetryForm<MarketRequest, false>;

class PaymentRequest : public OperationRequest {
public:
    PaymentRequest(std::string_view operation, DateTime now, ProcessResponse callback);

    bool IsRetryable() const override { return true; }
};

class BingoEventRequest : public OperationRequest {
public:
    BingoEventRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

class ChefChallengeRequest : public OperationRequest {
public:
    ChefChallengeRequest(std::string_view operation, DateTime now, ProcessResponse callback);
};

class CommunityEventRequest : public OperationRequest {
public:
    CommunityEventRequest(std::string_view operation, DateTime now, ProcessResponse callback);

    bool IsSessionRequired() const override { return false; }
};
