#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

class IAPDescription;

enum class AnalyticsKeyType { AppAnalyticsApiKey };

using AnalyticsKeys = std::map<AnalyticsKeyType, std::string>;
using CustomDimensionValues = std::vector<OptionalText>;

/// What the providers are told of a purchase in the store.
struct AnalyticsPurchase {
    struct Price {
        float amount = 0;
        std::string currencyCode;
    };

    const IAPDescription* iapDescription = nullptr;
    /// None when the store no longer lists the product.
    std::optional<Price> localPrice;
    std::string receipt;
};

/// An outside analytics service. It ignores whatever it does not override. Parameters are an object, or null.
class AnalyticsProvider : public Managed {
public:
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    static TextParameters ConvertParameters(const JsonValue& parameters);

    virtual void StartSession(const AnalyticsKeys& keys, const CustomDimensionValues& customDimensions) {}
    virtual void PauseSession() {}
    virtual void ResumeSession() {}
    virtual void EndSession() {}
    virtual void LogEvent(const std::string& eventName, const JsonValue& parameters,
                          std::optional<float> customerValueIncrease) {}
    virtual void LogPurchaseEvent(const std::string& eventName, const JsonValue& parameters,
                                  const AnalyticsPurchase& purchase) {}
    virtual void LogScreen(const std::string& screenName) {}
    virtual void SetState(const std::string& state) {}
    virtual void SetUserId(const std::string& userId) {}
};

// The second analytics service takes nothing on any platform.

class AppAnalyticsProviderAndroid : public AnalyticsProvider {};

class AppAnalyticsProviderIos : public AnalyticsProvider {};

class AppAnalyticsProviderDesktop : public AnalyticsProvider {
public:
    static constexpr bool ENABLE_CONSOLE_LOG = true;

    static std::string ParametersToString(const JsonValue& parameters);
};
