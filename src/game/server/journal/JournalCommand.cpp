#include "game/server/journal/JournalCommand.h"

#include "game/server/journal/PlacedBuilding.h"
#include "game/server/records/JsonNode.h"
#include "game/server/records/JsonSaveUtils.h"

#include <stdexcept>

namespace {

std::string BreadcrumbText(const JsonValue& value) {
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    if (value.IsArray()) {
        std::vector<std::string> elements;
        for (const JsonValue& element : value.Items()) {
            elements.push_back(BreadcrumbText(element));
        }
        return Join(elements, ",");
    }
    return value.IsString() ? value.AsString() : value.ToString();
}

}  // namespace

JournalValue::JournalValue(std::string_view text) : value(text) {}

JournalValue::JournalValue(const OptionalText& text) : value(text) {}

JournalValue::JournalValue(DateTime time) : value(Utils::JsonSaveUtils::WriteDateTime(time)) {}

JournalValue::JournalValue(const std::vector<int>& list) : value(JsonValue::Array({list.begin(), list.end()})) {}

JournalValue::JournalValue(const std::vector<std::string>& list)
    : value(JsonValue::Array({list.begin(), list.end()})) {}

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
        throw std::invalid_argument(entry.Parameters()["method"].AsString() + " needs " + std::string(name));
    }
    entry.AddParameter(name, value.Json());
    return *this;
}

JournalCommand& JournalCommand::AddIf(bool condition, std::string_view name, const JournalValue& value) {
    List(name, value.Json());
    return condition ? AddUnlisted(name, value) : *this;
}

JournalCommand& JournalCommand::AddIfGiven(std::string_view name, const JournalValue& value) {
    return AddIf(!value.Json().IsNull(), name, value);
}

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
    return label ? OptionalText("ValidationManager." + *label + " " + listedParameters) : std::nullopt;
}

void JournalCommand::List(std::string_view name, const JsonValue& value) {
    if (!value.IsNull()) {
        listedParameters += std::string(name) + ": " + BreadcrumbText(value) + " ";
    }
}
