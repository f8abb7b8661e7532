#pragma once

#include <utility>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"

/// Something to report, with its parameters. It may live on the stack; one that is kept comes from Make.
class AnalyticsEvent : public Managed {
public:
    explicit AnalyticsEvent(AnalyticsEventName eventName) : eventName(eventName) {}
    /// The parameters of another event under a new name.
    AnalyticsEvent(const AnalyticsEvent& other, AnalyticsEventName newName);

    AnalyticsEventName EventName() const { return eventName; }

    /// Sets or replaces a parameter.
    void AddParam(AnalyticsEventParameter key, JsonValue value);
    bool ContainsParam(AnalyticsEventParameter key) const;
    /// Null when the parameter is not set.
    JsonValue GetParam(AnalyticsEventParameter key) const;
    /// A parameter that is not set counts as 0. One that is no integer throws.
    void IncrementParam(AnalyticsEventParameter key, int add);

    void CopyParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other);
    void CopyNullCheckedParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other);
    void IncrementParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other);

    /// The object that the collector is sent.
    virtual JsonValue ConvertParams() const;
    virtual void Send();

private:
    AnalyticsEventName eventName;
    JsonValue eventParams = JsonValue::Object();
};
