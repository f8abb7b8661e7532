// What the queue makes of an answer, a failed call or a time-out.

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/requests/ServerRequest.h"
#include "game/server/requests/ServerTask.h"

namespace {

// Written in lower case to match the error text that HandleTaskError has lowered. Each may stand
// anywhere in the text, so "failed to connect to" matches whatever host follows it.
constexpr std::array kConnectivityPhrases = {
    "invalid response from server",
    "could not resolve host",
    "couldn't connect to server",
    "unable to resolve host",
    "the internet connection appears to be offline",
    "failed to connect to",
    "server with the specified hostname could not be found",
    "java.net.connectexception",
    "java.net.unknownhostexception",
    "javax.net.ssl.sslexception",
    "javax.net.ssl.sslhandshakeexception",
    "the certificate for this server is invalid",
    "a data connection cannot be established since a call is currently active",
};

/// A reason quotes the failed call's body and travels with every retry, so a huge body must not make it huge.
constexpr int kMaxReasonLength = 2000;

bool IsConnectivityFailure(std::string_view text) {
    return std::ranges::any_of(kConnectivityPhrases, [text](const char* phrase) { return Contains(text, phrase); });
}

/// Null for anything but an answer, which must never pass for a success.
Ptr<ServerResponseNode> ReadEnvelope(std::string_view text) {
    try {
        // Parsing the text and building the record can both throw DataError. Either way the caller
        // gets null and has the request sent again.
        return Utils::JsonNode::Create<ServerResponseNode>(JsonValue::Parse(text));
    } catch (const DataError& error) {
        Log::Warning("The server's answer cannot be read: {}", error.what());
        return nullptr;
    }
}

/// False when the callback says so, or fails.
bool RunCallback(ServerRequest& request, ServerErrorNode* error) {
    // A copy, since the callback may cancel its own request.
    const ServerRequest::ProcessResponse callback = request.Callback();
    try {
        // A request without a callback counts as handled.
        return !callback || callback(request, error);
    } catch (const DataError& failure) {
        Log::Warning("The answer to {} cannot be read: {}", request.CloudFunctionName(), failure.what());
    } catch (const std::exception& failure) {
        // An exception let through from here would skip the steps in HandleSuccess that free the
        // queue. Caught, it ends in false and so in the reload dialog.
        Log::Failure("Handling the answer to {} failed: {}", request.CloudFunctionName(), failure.what());
    }
    return false;
}

void SwitchServer(std::string apiKey, std::string url, bool isRedirected) {
    // This keeps the identity, so the player remains the same on either server. The controller is
    // the runner because the calls must outlive the scenes.
    ServerAccess::Uninitialize();
    ServerAccess::Initialize(std::move(apiKey), std::move(url), isRedirected, MainController::Instance());
}

}  // namespace

void ServerManager::HandleResponse(ServerRequest* request) {
    if (request->GetTask()->IsFaulted()) {
        return HandleTaskError(request);
    }
    const Ptr<ServerResponseNode> response = ReadEnvelope(request->Result().value_or(""));
    if (!response) {
        return RetryThenDisplayRetryError(request, "HandleResponse:JSON");
    }
    // 0 stands for no error and matches no case below.
    const int errorCode = response->error ? response->error->errorCode : 0;
    // Comes before the switch, since error codes mean something only within their service: a
    // platform error numbered 13 is sent again and does not open the session dialog.
    if (response->error && response->error->serviceCode == ServerServiceCodes::kPlatform) {
        return RetryThenDisplayRetryError(request, "HandleResponse platform ErrorCode " + std::to_string(errorCode));
    }
    // The cases that return stop the queue without running the callback. A code that is not listed
    // goes on to the callback, which decides whether it can deal with it.
    switch (errorCode) {
        case ServerErrorCodes::INVALID_SESSION:
            return ShowSessionInvalidDialog();
        case ServerErrorCodes::INVALID_BALANCE_VERSION:
            return ShowBalanceUpdateReloadErrorDialog();
        case ServerErrorCodes::SERVER_IN_HARD_MAINTENANCE_MODE:
        case ServerErrorCodes::SERVER_IN_SOFT_MAINTENANCE_MODE:
        case ServerErrorCodes::CLIENT_VERSION_AHEAD_OF_SERVER:
            return ShowMaintenanceModeDialog();
        case ServerErrorCodes::CLIENT_VERSION_INVALID:
            return ShowClientVersionInvalidDialog();
        case ServerErrorCodes::REPEATED_REQUEST:
            // With the error gone, the callback sees a plain success and the request number
            // advances. Left in place, it would keep the number where it was.
            response->error = nullptr;
            break;
    }
    HandleSuccess(request, response);
}

void ServerManager::HandleTaskError(ServerRequest* request) {
    const std::string body = request->Result().value_or("");
    const std::string text = ToLower(request->GetTask()->Error().value_or("")) + ":" + body;
    // Only the reason is cut; the phrases are looked for in the whole text.
    const std::string reason = "HandleTaskError: " + TruncateUtf16(text, kMaxReasonLength);
    if (IsConnectivityFailure(text)) {
        return RetryThenDisplayConnectivityError(request, reason);
    }

    const auto response = Make<ServerResponseNode>();
    try {
        // The body of a failed call is a bare error record, so it is put into a response of its
        // own for HandleSuccess to take.
        response->error = Utils::JsonNode::Create<ServerErrorNode>(body);
    } catch (const DataError&) {
        return RetryThenDisplayRetryError(request, reason + ":JSON");
    }
    if (response->error->errorCode == ServerErrorCodes::REDIRECT_SUBMIT_SERVER) {
        SwitchServer(GameConstants::SERVER_SUBMIT_API_KEY.Get(), GameConstants::SERVER_SUBMIT_URL.Get(),
                     /*isRedirected=*/true);
        // The callback receives the redirect as its error. If it accepts, the request leaves the
        // queue but the request number stays, because the error is still set; if it refuses, a
        // reload is offered.
        HandleSuccess(request, response);
    } else if (response->error->errorCode == ServerErrorCodes::INVALID_SESSION_TOKEN) {
        // The identity goes before the reload is offered, so the reload does not start with the
        // refused token.
        ServerAccess::LogOut();
        HandleReloadError(nullptr);
    } else {
        RetryThenDisplayRetryError(request, reason);
    }
}

void ServerManager::HandleSuccess(ServerRequest* request, ServerResponseNode* response) {
    // The request is still at the front and the lock still held while the callback runs, so
    // nothing else is sent meanwhile.
    if (!RunCallback(*request, response->error)) {
        return HandleReloadError(response->error);
    }
    RemoveSuccessfulRequest(request, response);
    errorBackoffDuration = INITIAL_ERROR_BACKOFF_DURATION;
    retryAttempts = 0;
    // Listeners find the queue already without this request. The waiting task's Ptr keeps it alive
    // until they are done.
    AnswerHandledEvent().Fire(request);

    // This is how a stay at the fallback server ends.
    if (response->instruction && response->instruction->requestRestartClient) {
        SwitchServer(GetServerApiKey(), GetServerURL(), /*isRedirected=*/false);
        ShowBalanceUpdateReloadErrorDialog();
    }
}

/// Every request is sent again once without troubling the player, whatever went wrong.
bool ServerManager::TakeAutomaticRetry(ServerRequest* request, const std::string& reason) {
    // The flag is shared by both kinds of failure: a request resent after a connectivity failure
    // gets no second silent retry for a server error. Removal and Reset clear it.
    if (std::exchange(isRequestAutoRetried, true)) {
        return false;
    }
    request->SetIsRetry(true);
    request->SetReason(reason);
    return true;
}

void ServerManager::RetryThenDisplayRetryError(ServerRequest* request, const std::string& reason) {
    if (TakeAutomaticRetry(request, "error:" + reason)) {
        return RetryRequest(ServerSettings().autoRetryDuration);
    }
    // Marks that the queue waits for a dialog, so that OnSceneLoaded can free it if the dialog
    // goes with its scene.
    isQueueBlocked = true;
    const auto retry = [this] {
        // Runs on confirmation, for the next dialog's sake: successive dialogs are disabled for 5,
        // 10, 20 and then 30, where 40 is cut to the maximum. An answer that is handled sets it
        // back to 5.
        errorBackoffDuration = std::min(2 * errorBackoffDuration, MAX_ERROR_BACKOFF_DURATION);
        ++retryAttempts;
        Unblock();
    };
    ShowRetryLaterErrorDialog(nullptr, reason, Bind(this, retry), errorBackoffDuration, retryAttempts);
}

void ServerManager::RetryThenDisplayConnectivityError(ServerRequest* request, const std::string& reason) {
    if (TakeAutomaticRetry(request, "connectivity:" + reason)) {
        // Sent again without delay, whereas a server error waits for autoRetryDuration.
        return RetryRequest(0);
    }
    isQueueBlocked = true;
    // Confirming only unblocks: connectivity failures raise neither the backoff nor the count that
    // leads to the email dialog.
    ShowConnectivityErrorDialog(Bind(this, &ServerManager::Unblock));
}
