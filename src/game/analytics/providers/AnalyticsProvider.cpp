/*
 * Flattens JSON parameters into pairs of text, or into one line of text for reading.
 */
#include "game/analytics/providers/AnalyticsProvider.h"

AnalyticsProvider::TextParameters AnalyticsProvider::ConvertParameters(const JsonValue& parameters) {
    TextParameters texts;
    for (const auto& [key, value] : parameters.Members()) {
        // Strings are taken as they are; other values are first turned into text.
        texts.emplace_back(key, value.IsString() ? value.AsString() : value.ToString());
    }
    return texts;
}

std::string AppAnalyticsProviderDesktop::ParametersToString(const JsonValue& parameters) {
    std::string text;
    for (const auto& [key, value] : ConvertParameters(parameters)) {
        // A member a with the text x gives "{a:x},"; the comma follows the last pair too.
        text += "{" + key + ":" + value + "},";
    }
    return text;
}
