#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "game/server/journal/Validation.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PlacedBuilding;
namespace Utils {
class JsonNode;
}

/// A parameter in the form in which it goes on the wire. It is null when no text or record was given.
class JournalValue {
public:
    template <std::integral T>
    JournalValue(T number) : value(number) {}
    JournalValue(std::string_view text);
    JournalValue(const OptionalText& text);
    /// Milliseconds since the Unix epoch.
    JournalValue(DateTime time);
    JournalValue(const std::vector<int>& list);
    JournalValue(const std::vector<std::string>& list);
    /// A string that holds the record's JSON text.
    JournalValue(const Utils::JsonNode* record);

    const JsonValue& Json() const { return value; }

private:
    JsonValue value;
};

bool HasText(const OptionalText& text);

/// Builds one journal entry, together with the breadcrumb that it leaves with the crash reporter.
class JournalCommand {
public:
    explicit JournalCommand(std::string_view method);

    /// Throws a std::invalid_argument when the value is null.
    JournalCommand& Add(std::string_view name, const JournalValue& value);
    /// Like Add, but left out of the breadcrumb.
    JournalCommand& AddUnlisted(std::string_view name, const JournalValue& value);
    /// The breadcrumb lists any value but null, whether or not the entry carries it.
    JournalCommand& AddIf(bool condition, std::string_view name, const JournalValue& value);
    JournalCommand& AddIfGiven(std::string_view name, const JournalValue& value);
    JournalCommand& AddIfNotEmpty(std::string_view name, const OptionalText& text);

    /// "x", "y" and "facing".
    JournalCommand& AddPosition(const PlacedBuilding& building);
    /// "uid", "itemId" and the position.
    JournalCommand& AddBuilding(const PlacedBuilding& building);
    /// "uid" of the building that is replaced, then "newUid", "itemId" and the position.
    JournalCommand& AddUpgrade(int previousUid, const PlacedBuilding& upgraded);

    JournalCommand& LabelledAs(std::string_view name);
    JournalCommand& WithoutBreadcrumb();

    const Validation& Entry() const { return entry; }
    OptionalText Breadcrumb() const;

private:
    void List(std::string_view name, const JsonValue& value);

    Validation entry;
    OptionalText label;
    std::vector<JsonValue> listedPairs;
};
