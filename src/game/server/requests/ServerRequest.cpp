/*
 * Builds, sends and stores one call of a server function. The constructors, the setters and Send
 * fill a single JSON object of parameters. Send passes that object to ServerAccess and keeps the
 * returned task, through which Result later reads the answer. ToString and FromString carry the
 * parameters and the function name, so the callback, the task, the timeout and the flags are not
 * part of the stored form.
 */
#include "game/server/requests/ServerRequest.h"

#include "game/server/GameVersion.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/SegmentNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerTask.h"
#include "sdk/device/Device.h"

#include <utility>

namespace {

constexpr const char* PARAMETERS_KEY = "parameters";
constexpr const char* FUNCTION_NAME_KEY = "function";

}  // namespace

ServerRequest::ServerRequest() : timeoutDuration(ServerSettings().requestTimeoutDuration) {}

ServerRequest::ServerRequest(std::string cloudFunctionName, DateTime now, ProcessResponse callback)
    : cloudFunctionName(std::move(cloudFunctionName)),
      callback(std::move(callback)),
      timeoutDuration(ServerSettings().requestTimeoutDuration) {
    // Set once here, while Send writes a fresh "sendTime" for each attempt, so a repeat still
    // tells when the request was first made.
    SetParameter(START, now.EpochMilliseconds());
}

ServerRequest::~ServerRequest() = default;

void ServerRequest::SetParameter(std::string_view name, JsonValue value) {
    parameters.Set(name, std::move(value));
}

void ServerRequest::AddCommonParameters(int balanceVersion, const SegmentsNode* segmentsNode) {
    // A version that is already among the parameters wins, whereas the segments below are replaced
    // on each call that has some.
    if (!HasParameter(BALANCE_VERSION)) {
        SetParameter(BALANCE_VERSION, balanceVersion);
    }
    if (segmentsNode) {
        SetParameter(SEGMENTS, segmentsNode->ToJSONString());
    }
}

void ServerRequest::Send(DateTime now, int sessionId, int requestId) {
    // Setting a parameter replaces it, so a repeated Send overwrites the values of the previous
    // attempt.
    sendTime = now;
    if (IsSessionRequired()) {
        SetParameter("sessionId", sessionId);
    }
    SetParameter("requestId", requestId);
    SetParameter("clientVersion", GameVersion::AppVersion());
    SetParameter("sendTime", now.EpochMilliseconds());
    SetParameter(PLATFORM, EnumName(Device::Current().Platform()));
    task = ServerAccess::CallFunctionAsync(cloudFunctionName, parameters);
}

OptionalText ServerRequest::Result() const {
    // None before the first Send as well as while the task is under way.
    return task ? task->Result() : std::nullopt;
}

bool ServerRequest::Cancel() {
    // A second call skips this block and still returns true. Afterwards the callback is empty, and
    // calling an empty std::function throws, so users of Callback must test it first.
    if (!isCanceled && IsCancelable()) {
        isCanceled = true;
        callback = nullptr;
    }
    return isCanceled;
}

std::string ServerRequest::ToString() const {
    return JsonValue::Object({{PARAMETERS_KEY, parameters}, {FUNCTION_NAME_KEY, cloudFunctionName}}).ToString();
}

void ServerRequest::FromString(std::string_view json) {
    // Text that is not JSON is treated as a null value instead of failing.
    const JsonValue stored = JsonValue::TryParse(json).value_or(JsonValue());
    parameters = stored[PARAMETERS_KEY].IsObject() ? stored[PARAMETERS_KEY] : JsonValue();
    cloudFunctionName = stored[FUNCTION_NAME_KEY].AsString();
}

SessionlessServerRequest::SessionlessServerRequest(const std::string& cloudFunctionName, DateTime now,
                                                   ProcessResponse callback)
    : ServerRequest(cloudFunctionName, now, std::move(callback)) {
    SetMethod(cloudFunctionName);
}
