#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

/// What one action cost or granted. Entries keep their order and are never merged; an empty name or type throws.
class AnalyticsProduct {
public:
    /// `amount` is in the currency's minor units.
    AnalyticsProduct& SetRealCurrency(const std::string& type, int amount);
    AnalyticsProduct& AddVirtualCurrency(const std::string& name, const std::string& type, std::int64_t amount);
    AnalyticsProduct& AddItem(const std::string& name, const std::string& type, int amount);

    const JsonValue& AsDictionary() const { return parameters; }

    /// A price in minor units, cut toward zero: 4.99 dollars are 499. An unknown currency gives 0.
    static int ConvertCurrency(const std::string& code, double amount);

private:
    JsonValue parameters = JsonValue::Object();
};
