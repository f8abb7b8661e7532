/*
 * Keeps a request across runs as two preference entries, a type name and the request's text. Store
 * writes both; Retrieve uses the type name to create an empty object of the right class and fills
 * it from the text. Reading leaves the slot as it was, so it stays occupied until Delete is called
 * or another Store overwrites it.
 */
#include "game/server/requests/PendingRequest.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "game/server/GameVersion.h"
#include "game/server/journal/BatchRequests.h"

namespace {

constexpr std::string_view kValidationRequest = "ValidationRequest";
constexpr std::string_view kHelpRequest = "HelpRequest";

// The name has to pick the class before the text can be read into it. Any other name, an empty one
// included, gives null.
Ptr<ServerRequest> CreateEmptyRequest(std::string_view typeName) {
    if (typeName == kValidationRequest) {
        return Make<ValidationRequest>();
    }
    if (typeName == kHelpRequest) {
        return Make<HelpRequest>();
    }
    return nullptr;
}

}  // namespace

// The prefix separates the slots: \"help\" would give the keys help.type and help.data. Inside the
// initializer the name means the parameter, which hides the member.
PendingRequest::PendingRequest(std::string keyPrefix) : keyPrefix(std::move(keyPrefix)) {}

void PendingRequest::Store(ServerRequest& request, int sessionId, int requestId, int originalRequestId) const {
    // The ids go into the caller's own request, and must be set before ToString below so that the
    // saved text contains them.
    request.SetParameter("sessionId", sessionId);
    request.SetParameter("requestId", requestId);
    request.SetParameter("originalRequestId", originalRequestId);

    // Any request that is not a HelpRequest is recorded as a ValidationRequest, so callers must
    // pass one of these two kinds.
    const std::string_view typeName = As<HelpRequest>(&request) ? kHelpRequest : kValidationRequest;
    Preferences::SetString(GetTypeKey(), typeName);
    Preferences::SetString(GetDataKey(), request.ToString());
    Log::Info("PendingRequest.Store - request.GetType().Name:{}", typeName);
}

Ptr<ServerRequest> PendingRequest::Retrieve() const {
    const std::string typeName = Preferences::GetString(GetTypeKey());
    Log::Info("PendingRequest.Retrieve - typeName:{}", typeName);
    const Ptr<ServerRequest> request = CreateEmptyRequest(typeName);
    if (request) {
        request->FromString(Preferences::GetString(GetDataKey()));
    }
    // FromString's outcome is judged by its effect: unless the parameters are a JSON object, there
    // is nothing to add the values below to.
    if (!request || !request->GetParameters().IsObject()) {
        Log::Warning("The stored request {} cannot be read, and is left out", keyPrefix);
        return nullptr;
    }
    request->SetParameter("pending", true);
    // Replaces the version with that of the running game, which may have been updated since the
    // request was stored.
    request->SetParameter("clientVersion", GameVersion::AppVersion());
    return request;
}

bool PendingRequest::IsStored() const {
    return Preferences::Has(GetTypeKey()) && Preferences::Has(GetDataKey());
}

void PendingRequest::Delete() const {
    Preferences::Remove(GetTypeKey());
    Preferences::Remove(GetDataKey());
}
