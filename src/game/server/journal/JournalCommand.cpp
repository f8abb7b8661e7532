/*
 * Converts parameters to JSON and gathers them twice: in the entry for the server, and in a list
 * for the breadcrumb. Every Add variant reaches the entry through AddUnlisted, which refuses null,
 * and those other than AddUnlisted itself also go through List. Breadcrumb formats that list under
 * the label, which starts as the method name and can be changed or removed without touching the
 * entry.
 */
#include "game/server/journal/JournalCommand.h"

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/server/journal/PlacedBuilding.h"
#include "game/server/records/JsonNode.h"
#include "game/server/records/JsonSaveUtils.h"

#include <stdexcept>

JournalValue::JournalValue(std::string_view text) : value(text) {}

JournalValue::JournalValue(const OptionalText& text) : value(text) {}

JournalValue::JournalValue(DateTime time) : value(Utils::JsonSaveUtils::WriteDateTime(time)) {}

JournalValue::JournalValue(const std::vector<int>& list) : value(JsonValue::Array({list.begin(), list.end()})) {}

JournalValue::JournalValue(const std::vector<std::string>& list)
    : value(JsonValue::Array({list.begin(), list.end()})) {}

// A null record leaves the value null, which Add refuses and AddIfGiven takes as not given.
JournalValue::JournalValue(const Utils::JsonNode* record) {
    if (record) {
        value = record->ToJSONString();
    }
}

bool HasText(const OptionalText& text) {
    return text && !text->empty();
}

JournalCommand::JournalCommand(std::string_view method) : entry(method), label(method) {}

JournalCommand& JournalCommand::Add(std::string_view name, const JournalValue& value) {
    List(name, value.Json());
    return AddUnlisted(name, value);
}

JournalCommand& JournalCommand::AddUnlisted(std::string_view name, const JournalValue& value) {
    if (value.Json().IsNull()) {
        // The text reads, for example, "StartCommunityEvent needs eventItem".
        throw std::invalid_argument(entry.Parameters()["method"].AsString() + " needs " + std::string(name));
    }
    entry.AddParameter(name, value.Json());
    return *this;
}

JournalCommand& JournalCommand::AddIf(bool condition, std::string_view name, const JournalValue& value) {
    // Listed before the condition is looked at, so the breadcrumb also gets a value that the entry
    // leaves out. When the condition is false, a null value does not throw.
    List(name, value.Json());
    return condition ? AddUnlisted(name, value) : *this;
}

JournalCommand& JournalCommand::AddIfGiven(std::string_view name, const JournalValue& value) {
    return AddIf(!value.Json().IsNull(), name, value);
}

// Empty text counts as not given, so it stays out of the entry just as null does.
JournalCommand& JournalCommand::AddIfNotEmpty(std::string_view name, const OptionalText& text) {
    return AddIf(HasText(text), name, text);
}

JournalCommand& JournalCommand::AddPosition(const PlacedBuilding& building) {
    return Add("x", building.x).Add("y", building.y).Add("facing", building.facing);
}

JournalCommand& JournalCommand::AddBuilding(const PlacedBuilding& building) {
    return Add("uid", building.uid).Add("itemId", building.itemId).AddPosition(building);
}

JournalCommand& JournalCommand::AddUpgrade(int previousUid, const PlacedBuilding& upgraded) {
    return Add("uid", previousUid).Add("newUid", upgraded.uid).Add("itemId", upgraded.itemId).AddPosition(upgraded);
}

JournalCommand& JournalCommand::LabelledAs(std::string_view name) {
    label = name;
    return *this;
}

JournalCommand& JournalCommand::WithoutBreadcrumb() {
    label.reset();
    return *this;
}

OptionalText JournalCommand::Breadcrumb() const {
    if (!label) {
        return std::nullopt;
    }
    return AnalyticsEventUtils::FormatValidationLogAction("ValidationManager." + *label, listedPairs);
}

void JournalCommand::List(std::string_view name, const JsonValue& value) {
    // Names and values alternate in one flat list: Add("x", 3) appends "x" and then 3.
    listedPairs.emplace_back(name);
    listedPairs.push_back(value);
}
