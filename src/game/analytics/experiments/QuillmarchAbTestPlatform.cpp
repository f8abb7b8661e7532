#include "game/analytics/experiments/QuillmarchAbTestPlatform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "game/foundation/utils/FrameTaskManager.h"
#include "game/server/ServerSettings.h"

namespace {

std::optional<AbTestParameters> ReadCachedParameters() {
    const auto stored = JsonValue::TryParse(Preferences::GetString(QuillmarchAbTestPlatform::kCachePreference));
    if (!stored || !stored->IsObject()) {
        return std::nullopt;
    }
    AbTestParameters parameters;
    for (const JsonMember& member : stored->Members()) {
        parameters[member.key] = member.value.AsString();
    }
    return parameters;
}

void StoreParameters(const AbTestParameters& parameters) {
    JsonValue stored = JsonValue::Object();
    for (const auto& [experiment, variant] : parameters) {
        stored.Set(experiment, variant);
    }
    Preferences::SetString(QuillmarchAbTestPlatform::kCachePreference, stored.ToString());
}

}  // namespace

QuillmarchAbTestPlatform::QuillmarchAbTestPlatform(std::string apiKey, std::string urlStem)
    : apiKey(std::move(apiKey)), urlStem(std::move(urlStem)), cachedTestParameters(ReadCachedParameters()) {}

bool QuillmarchAbTestPlatform::ShouldUpdateAbTests() const {
    throw std::logic_error("The method or operation is not implemented.");
}

void QuillmarchAbTestPlatform::UpdateAbTests(const Experiments& experiments) {
    isAbTestReady = false;
    if (experiments.empty()) {
        OnAbTestReady({});
    } else {
        FrameTaskManager::StartTask(SelectSegments());
    }
}

void QuillmarchAbTestPlatform::UpdateAttributes(const JsonValue& attributes) {
    SendRequest("UpdateAttributes", JsonValue::Object({{"analyticsId", analyticsId}, {"attributes", attributes}}));
}

Ptr<HttpCall> QuillmarchAbTestPlatform::SendRequest(std::string_view operation, const JsonValue& body) const {
    HttpRequest request = HttpRequest::Post(urlStem + std::string(operation), body.ToString());
    request.SetHeader("x-api-key", apiKey);
    // The start-up waits for the answer, so there has to be a limit, and 0 would be none.
    request.timeoutSeconds = std::max(1, ServerSettings().requestTimeoutDuration);
    return Http::Send(std::move(request));
}

Task QuillmarchAbTestPlatform::SelectSegments() {
    const Ptr<HttpCall> call = SendRequest(
        "SelectSegments", JsonValue::Object({{"analyticsId", analyticsId}, {"isNew", !cachedTestParameters}}));
    co_await Until([call] { return call->IsDone(); });

    const std::optional<JsonValue> response = JsonValue::TryParse(call->Body());
    if (!call->Succeeded()) {
        OnAbTestRequestFailed(call->Error());
    } else if (!response || !response->IsObject()) {
        OnAbTestRequestFailed("The answer is no JSON object");
    } else if (const std::string error = (*response)["error"].AsString(); !Trim(error).empty()) {
        OnAbTestRequestFailed(error);
    } else {
        OnGetSegmentsResponse(*response);
    }
}

void QuillmarchAbTestPlatform::OnGetSegmentsResponse(const JsonValue& response) {
    AbTestParameters parameters;
    for (const JsonValue& segment : response["segments"].Items()) {
        parameters[segment["experiment"].AsString()] = segment["variant"].AsString();
    }
    StoreParameters(parameters);
    cachedTestParameters = parameters;
    OnAbTestReady(std::move(parameters));
}

void QuillmarchAbTestPlatform::OnAbTestRequestFailed(std::string_view error) {
    Log::Info("The A/B service gave no segments: {}", error);
    OnAbTestReady(cachedTestParameters.value_or(AbTestParameters()));
}
