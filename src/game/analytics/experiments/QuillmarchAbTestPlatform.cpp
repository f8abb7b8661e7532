/*
 * Asks the A/B service over HTTP which variant the player has in each experiment, and keeps the
 * last good answer in Preferences. UpdateAbTests starts SelectSegments, which sends the question,
 * waits as a task and sorts the outcome into a good answer or a failure. Both end in
 * OnAbTestReady, a failure with the cached variants. SetUserId has to come before a request,
 * because analyticsId is read when the request is built.
 */
#include "game/analytics/experiments/QuillmarchAbTestPlatform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/DataError.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "game/analytics/experiments/AbToolRecords.h"
#include "game/foundation/utils/FrameTaskManager.h"
#include "game/server/ServerSettings.h"

namespace {

std::optional<AbTestParameters> ReadCachedParameters() {
    constexpr const char* kKey = QuillmarchAbTestPlatform::kCachePreference;
    if (!Preferences::Has(kKey)) {
        return std::nullopt;
    }
    const auto stored = JsonValue::TryParse(Preferences::GetString(kKey));
    if (!stored || !stored->IsObject()) {
        Log::Warning("The A/B service's last answer cannot be read, and is forgotten");
        Preferences::Remove(kKey);
        return std::nullopt;
    }
    AbTestParameters parameters;
    for (const JsonMember& member : stored->Members()) {
        // Members that aren't strings are skipped singly, so {"a": "x", "b": 3} yields only a.
        if (member.value.IsString()) {
            parameters[member.key] = member.value.AsString();
        }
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
    // With no experiments there is nothing to ask: the round ends within this call, with no
    // variants, and the cache stays as it was.
    if (experiments.empty()) {
        OnAbTestReady({});
    } else {
        FrameTaskManager::StartTask(SelectSegments());
    }
}

void QuillmarchAbTestPlatform::UpdateAttributes(const JsonValue& attributes) {
    UpdateUserAttributesRequest request;
    request.analyticsId = analyticsId;
    request.attributes = attributes;
    SendRequest("UpdateAttributes", request);
}

Ptr<HttpCall> QuillmarchAbTestPlatform::SendRequest(std::string_view operation, const AbToolRequest& body) const {
    HttpRequest request = HttpRequest::Post(urlStem + std::string(operation), body.ToJSONString());
    request.SetHeader("x-api-key", apiKey);
    // The start-up waits for the answer, so there has to be a limit, and 0 would be none.
    request.timeoutSeconds = std::max(1, ServerSettings().requestTimeoutDuration);
    return Http::Send(std::move(request));
}

Task QuillmarchAbTestPlatform::SelectSegments() {
    SelectSegmentsRequest question;
    question.analyticsId = analyticsId;
    // True when no readable answer is held. An earlier answer without segments still counts as
    // one, since the optional then holds an empty map.
    question.isNew = !cachedTestParameters;
    const Ptr<HttpCall> call = SendRequest("SelectSegments", question);
    co_await Until([call] { return call->IsDone(); });

    // The checks go from the transport to the content: the call itself, the shape of the body,
    // then the error text inside a well-formed answer, where mere whitespace counts as no error.
    // Only an answer that passes all three may replace the cache.
    if (!call->Succeeded()) {
        OnAbTestRequestFailed(call->Error());
    } else if (const Ptr<SelectSegmentsResponse> response = ReadResponse(call->Body()); !response) {
        OnAbTestRequestFailed("The answer is no segments record");
    } else if (!Trim(response->error).empty()) {
        OnAbTestRequestFailed(response->error);
    } else {
        OnGetSegmentsResponse(*response);
    }
}

Ptr<SelectSegmentsResponse> QuillmarchAbTestPlatform::ReadResponse(std::string_view body) {
    const std::optional<JsonValue> parsed = JsonValue::TryParse(body);
    if (!parsed || !parsed->IsObject()) {
        return nullptr;
    }
    // A body can be valid JSON and still not fit the record. The exception becomes null here, so
    // the caller has one case for both kinds of unreadable answer.
    try {
        return Utils::JsonNode::Create<SelectSegmentsResponse>(*parsed);
    } catch (const DataError& error) {
        Log::Warning("The A/B service's answer cannot be read: {}", error.what());
        return nullptr;
    }
}

void QuillmarchAbTestPlatform::OnGetSegmentsResponse(const SelectSegmentsResponse& response) {
    AbTestParameters parameters;
    // If an experiment occurs twice, the later segment wins.
    for (const ExperimentVariantPair* segment : response.segments) {
        if (segment) {
            parameters[segment->experiment] = segment->variant;
        }
    }
    // Both copies are made first, because the last call moves the map away. The new answer
    // replaces the old one whole, so an experiment missing from it loses its cached variant.
    StoreParameters(parameters);
    cachedTestParameters = parameters;
    OnAbTestReady(std::move(parameters));
}

void QuillmarchAbTestPlatform::OnAbTestRequestFailed(std::string_view error) {
    Log::Info("The A/B service gave no segments: {}", error);
    OnAbTestReady(cachedTestParameters.value_or(AbTestParameters()));
}
