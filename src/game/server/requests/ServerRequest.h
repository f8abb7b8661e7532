#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class SegmentsNode;
class ServerErrorNode;
class ServerTask;

/// One call of a server function: its parameters, and who hears of the answer. Only the queue sends it.
class ServerRequest : public Managed {
public:
    /// The error is null when the answer has none. Returning false stops the queue and offers a reload.
    using ProcessResponse = std::function<bool(ServerRequest& request, ServerErrorNode* error)>;

    static constexpr const char* PROCESS_RETRYABLE_REQUEST = "ProcessRetryableRequest";
    static constexpr const char* PROCESS_NONRETRYABLE_REQUEST = "ProcessNonretryableRequest";

    static constexpr const char* START = "start";
    static constexpr const char* METHOD = "method";
    static constexpr const char* BALANCE_VERSION = "balanceVersion";
    static constexpr const char* SEGMENTS = "segments";
    static constexpr const char* PLATFORM = "platform";
    static constexpr const char* RETRY = "retry";
    static constexpr const char* REASON = "reason";

    /// An empty request, for FromString.
    ServerRequest();
    ServerRequest(std::string cloudFunctionName, DateTime now, ProcessResponse callback);
    ~ServerRequest() override;

    virtual bool IsSessionRequired() const { return true; }
    /// Whether it is kept across a quit while it is unanswered.
    virtual bool IsStorable() const { return false; }
    /// Whether the server knows a repeat of it by its request id.
    virtual bool IsRetryable() const { return cloudFunctionName == PROCESS_RETRYABLE_REQUEST; }
    bool IsCancelable() const { return !IsRetryable(); }

    /// Adds or replaces.
    void SetParameter(std::string_view name, JsonValue value);
    /// Null when it is absent.
    const JsonValue& GetParameter(std::string_view name) const { return parameters[name]; }
    bool HasParameter(std::string_view name) const { return parameters.Has(name); }
    const JsonValue& GetParameters() const { return parameters; }

    /// The operation, where one server function has several.
    std::string Method() const { return GetParameter(METHOD).AsString(); }
    void SetMethod(std::string_view method) { SetParameter(METHOD, method); }
    /// When the request was made, in milliseconds since the Unix epoch.
    std::int64_t StartTime() const { return GetParameter(START).AsInt64(); }
    void SetIsRetry(bool isRetry) { SetParameter(RETRY, isRetry); }
    void SetReason(std::string_view reason) { SetParameter(REASON, reason); }

    const std::string& CloudFunctionName() const { return cloudFunctionName; }
    const ProcessResponse& Callback() const { return callback; }
    /// In seconds.
    int TimeoutDuration() const { return timeoutDuration; }
    void SetTimeoutDuration(int seconds) { timeoutDuration = seconds; }
    bool RetryOnTimeout() const { return retryOnTimeout; }
    void SetRetryOnTimeout(bool value) { retryOnTimeout = value; }

    /// Keeps a balance version that is already there. The segments may be null.
    void AddCommonParameters(int balanceVersion, const SegmentsNode* segmentsNode);
    /// Starts one attempt, whose task replaces that of the last.
    virtual void Send(DateTime now, int sessionId, int requestId);

    /// The latest attempt; null before the first.
    ServerTask* GetTask() const { return task; }
    /// The text of the answer.
    OptionalText Result() const;
    DateTime SendTime() const { return sendTime; }
    void RefreshSendTime(DateTime now) { sendTime = now; }

    /// Drops the callback. False, and no change, for a retryable request.
    bool Cancel();
    bool IsCanceled() const { return isCanceled; }

    /// The form in which a request is stored until the next log-in.
    std::string ToString() const;
    void FromString(std::string_view json);

protected:
    Ptr<ServerTask> task;

private:
    JsonValue parameters = JsonValue::Object();
    std::string cloudFunctionName;
    ProcessResponse callback;
    int timeoutDuration;
    DateTime sendTime;
    bool isCanceled = false;
    bool retryOnTimeout = true;
};

/// A request that can go before a session exists.
class SessionlessServerRequest : public ServerRequest {
public:
    SessionlessServerRequest() = default;
    /// The function's name is also the method.
    SessionlessServerRequest(const std::string& cloudFunctionName, DateTime now, ProcessResponse callback);

    bool IsSessionRequired() const override { return false; }
};
