/*
 * Constructs the kinds of server request, each tied to one server function, while the caller names
 * the operation within it. The time and the callback pass up to the base request, and SetMethod
 * records the operation. Kinds based on OperationRequest share that step; user and account
 * requests extend SessionlessServerRequest instead and do it themselves.
 */
#include "game/server/requests/RequestKinds.h"

#include <utility>

#include "game/server/ServerSettings.h"

// The function says which server entry point is called, and the operation what it should do there.
// A guild request built with \"Join\" would go to ProcessGuildRequest with \"Join\" as its method.
OperationRequest::OperationRequest(const char* function, std::string_view operation, DateTime now,
                                   ProcessResponse callback)
    : ServerRequest(function, now, std::move(callback)) {
    SetMethod(operation);
}

// Takes no operation from the caller: the fixed name becomes the method, and UserRequest supplies
// ProcessUserRequest as the function.
GetOrCreateItemsRequest::GetOrCreateItemsRequest(DateTime now, ProcessResponse callback)
    : UserRequest("GetOrCreateItems", now, std::move(callback)) {
    // Set after the base constructor has run, so that it replaces whatever timeout the request had
    // by then.
    SetTimeoutDuration(ServerSettings().getOrCreateItemsTimeoutDuration);
}

// Cannot reuse OperationRequest, which extends ServerRequest directly, so it sets the method here.
UserRequest::UserRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : SessionlessServerRequest("ProcessUserRequest", now, std::move(callback)) {
    SetMethod(operation);
}

AccountRequest::AccountRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : SessionlessServerRequest("ProcessAccountRequest", now, std::move(callback)) {
    SetMethod(operation);
}

// This kind and the next differ in nothing but the server function they name; neither overrides
// IsRetryable itself.
RetryableServerRequest::RetryableServerRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest(PROCESS_RETRYABLE_REQUEST, operation, now, std::move(callback)) {}

NonretryableServerRequest::NonretryableServerRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest(PROCESS_NONRETRYABLE_REQUEST, operation, now, std::move(callback)) {}

// Protected, as is the market constructor, so guild requests are created through RetryForm, whose
// template argument settles whether they are retryable.
GuildRequest::GuildRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest("ProcessGuildRequest", operation, now, std::move(callback)) {}

MarketRequest::MarketRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest("ProcessMarketRequest", operation, now, std::move(callback)) {}

// Needs no RetryForm, because the class itself answers that it is retryable.
PaymentRequest::PaymentRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest("ProcessPaymentRequest", operation, now, std::move(callback)) {}

BingoEventRequest::BingoEventRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest("ProcessBingoEventRequest", operation, now, std::move(callback)) {}

ChefChallengeRequest::ChefChallengeRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest("ProcessChefChallengeRequest", operation, now, std::move(callback)) {}

// The class also declares that it needs no session, unlike the bingo and chef challenge requests,
// which leave that answer to their base.
CommunityEventRequest::CommunityEventRequest(std::string_view operation, DateTime now, ProcessResponse callback)
    : OperationRequest("ProcessCommunityEventRequest", operation, now, std::move(callback)) {}
