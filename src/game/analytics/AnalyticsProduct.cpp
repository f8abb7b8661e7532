/*
 * Builds the JSON for what an action cost or granted, and converts prices to the minor units it
 * reports. The setters check their texts before touching the JSON, so a throw leaves the product
 * as it was, and they return the product so that calls can be chained. Conversion is separate from
 * any product: it looks the code up in a currency table read from an asset file.
 */
#include "game/analytics/AnalyticsProduct.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace {

/// A price is a decimal number, which a double holds only nearly: 4.99 lies just below itself. Rounding this far
/// behind the minor unit restores it.
constexpr double kDecimalPrecision = 1e6;

constexpr const char* kListFile = "reference/iso_4217.xml";

/// The currencies of the published list, with the number of minor units of each.
struct ISO4217 {
    // Descendants at any depth are visited, so the entry name and both texts are checked before
    // one counts. Countries that share a currency repeat its code and simply write the same key
    // again. Digits that are no number count as 0, which leaves the price in whole units.
    ISO4217() {
        for (const XmlElement& entry : XmlElement::Load(Files::AssetsFolder() / kListFile).Descendants()) {
            const std::string code = entry.Child("Ccy").InnerText();
            const std::string digits = entry.Child("CcyMnrUnts").InnerText();
            if (entry.Name() == "CcyNtry" && !code.empty() && !digits.empty()) {
                minorUnits[code] = ParseInt(digits).value_or(0);
            }
        }
    }

    std::unordered_map<std::string, int> minorUnits;
};

void RequireText(const std::string& text, const std::string& what) {
    if (text.empty()) {
        throw std::invalid_argument(what + " cannot be null or empty");
    }
}

}  // namespace

AnalyticsProduct& AnalyticsProduct::SetRealCurrency(const std::string& type, int amount) {
    RequireText(type, "Type");
    parameters.Set("realCurrency", JsonValue::Object({{"realCurrencyType", type}, {"realCurrencyAmount", amount}}));
    return *this;
}

AnalyticsProduct& AnalyticsProduct::AddVirtualCurrency(const std::string& name, const std::string& type,
                                                       std::int64_t amount) {
    RequireText(name, "Name");
    RequireText(type, "Type");
    const JsonValue currency = JsonValue::Object(
        {{"virtualCurrencyName", name}, {"virtualCurrencyType", type}, {"virtualCurrencyAmount", amount}});
    // Each entry is wrapped in an object of its own with the single member "virtualCurrency";
    // AddItem does the same with "item".
    parameters.Edit("virtualCurrencies").Add(JsonValue::Object({{"virtualCurrency", currency}}));
    return *this;
}

AnalyticsProduct& AnalyticsProduct::AddItem(const std::string& name, const std::string& type, int amount) {
    RequireText(name, "Name");
    RequireText(type, "Type");
    const JsonValue item = JsonValue::Object({{"itemName", name}, {"itemType", type}, {"itemAmount", amount}});
    parameters.Edit("items").Add(JsonValue::Object({{"item", item}}));
    return *this;
}

int AnalyticsProduct::ConvertCurrency(const std::string& code, double amount) {
    const auto& minorUnits = PerRun<ISO4217>().minorUnits;
    const auto found = minorUnits.find(code);
    if (found == minorUnits.end()) {
        Log::Warning("Failed to find currency for: {}", code);
        return 0;
    }
    // With 2 digits, 19.99 times 100 can land just below 1999, and a bare cast would give 1998.
    // Rounding at six further decimals makes it 1999 first. A real fraction survives this: 4.999
    // becomes 499.9 and is then cut to 499.
    const double exact = std::round(amount * std::pow(10.0, found->second) * kDecimalPrecision) / kDecimalPrecision;
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Casting NaN or a number beyond int's range is undefined behaviour, and clamp does not remove
    // NaN, so that is tested separately. Larger amounts, infinity included, stop at plus or minus
    // 2147483647.
    return std::isnan(exact) ? 0 : static_cast<int>(std::clamp(exact, -kLargest, kLargest));
}
