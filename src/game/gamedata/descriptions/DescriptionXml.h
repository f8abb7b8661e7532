#pragma once

// The forms of the values in the game data. XmlFields stands on these; call them directly only for XML that no
// declaration describes. What is missing gives the default. So does a malformed integer, truth value, date or duration
// in an attribute, while a malformed float, enumerator or child text throws a DataError that says where it is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "game/gamedata/descriptions/Description.h"

[[noreturn]] void ThrowBadGameData(const XmlElement& element, std::string_view problem);

int ParseIntXmlAttribute(const XmlElement& element, std::string_view name, int defaultInt = 0);
std::optional<int> ParseNullableIntXmlAttribute(const XmlElement& element, std::string_view name);
std::uint32_t ParseUintXmlAttribute(const XmlElement& element, std::string_view name, std::uint32_t defaultUint = 0);
std::int64_t ParseLongXmlAttribute(const XmlElement& element, std::string_view name, std::int64_t defaultLong = 0);
float ParseFloatXmlAttribute(const XmlElement& element, std::string_view name, float defaultFloat = 0);
bool ParseBoolXmlAttribute(const XmlElement& element, std::string_view name, bool defaultBool = false);
std::optional<bool> ParseNullableBoolXmlAttribute(const XmlElement& element, std::string_view name);
OptionalText ParseStringXmlAttribute(const XmlElement& element, std::string_view name);
std::string ParseStringXmlAttribute(const XmlElement& element, std::string_view name, std::string_view defaultString);
/// The result has no zone: "Z" leaves the clock time as written, and another offset is converted to UTC.
DateTime ParseDateXmlAttribute(const XmlElement& element, std::string_view name, DateTime defaultDate = {});
std::optional<DateTime> ParseNullableDateXmlAttribute(const XmlElement& element, std::string_view name);
std::optional<TimeSpan> TryParseTimeSpanFromXmlAttributes(const XmlElement& element, std::string_view name);
double ParseSecondsFromXmlAttributes(const XmlElement& element, std::string_view name, double defaultSeconds = 0);
/// From "duration", or else from "durationDays", "durationHours", "durationMinutes" and "durationSeconds".
int ParseDurationSecondsFromXmlAttributes(const XmlElement& element);
/// From "duration", or else from "durationWeeks", "durationDays", "durationHours" and "durationMinutes".
int ParseDurationMinutesFromXmlAttributes(const XmlElement& element);

int ParseIntFromChildXmlElement(const XmlElement& element, std::string_view childName, int defaultInt = 0);
float ParseFloatFromChildXmlElement(const XmlElement& element, std::string_view childName, float defaultFloat = 0);
bool ParseBoolFromChildXmlElement(const XmlElement& element, std::string_view childName, bool defaultBool = false);
OptionalText ParseStringFromChildXmlElement(const XmlElement& element, std::string_view childName);
std::vector<int> ParseIntsFromChildXmlElement(const XmlElement& element, std::string_view childName);
std::vector<std::string> ParseStringsFromChildXmlElement(const XmlElement& element, std::string_view childName);
/// Empty when the first thing inside is text or a comment.
XmlElement GetFirstChildElement(const XmlElement& element);

// Each writer leaves out a value that is its default, empty or absent.
void AddIntXmlAttribute(XmlElement element, std::string_view name, std::int64_t value, std::int64_t defaultInt = 0);
void AddFloatXmlAttribute(XmlElement element, std::string_view name, float value, float defaultFloat = 0);
void AddBoolXmlAttribute(XmlElement element, std::string_view name, bool value, bool defaultBool = false);
void AddStringXmlAttribute(XmlElement element, std::string_view name, const OptionalText& value);
/// Also leaves out DateTime::Max().
void AddDateXmlAttribute(XmlElement element, std::string_view name, std::optional<DateTime> dateTime);
/// Writes zero too.
void AddTimeSpanXmlAttribute(XmlElement element, std::string_view name, TimeSpan timeSpan);
void AddIntsXmlElements(XmlElement element, std::string_view childName, const std::vector<int>& values);
void AddStringsXmlElements(XmlElement element, std::string_view childName, const std::vector<std::string>& texts);
void AddXmlElementFromDescription(XmlElement element, std::string_view childName, const Description* description);

/// At most seven significant digits.
std::string FormatGameDataFloat(float value);
/// "2019-05-01T10:00:00Z".
std::string FormatGameDataDate(DateTime dateTime);

/// A name, several names joined by commas, or a number.
std::optional<int> ParseEnumerator(const EnumDetail::Table& names, std::string_view text, bool ignoreCase);
/// Throws for a text that is none of these.
int RequireEnumerator(const EnumDetail::Table& names, std::string_view text, bool ignoreCase, const XmlElement& where);

template <NamedEnum E>
E ParseEnumXmlAttribute(const XmlElement& element, std::string_view name, bool ignoreCase, E defaultValue) {
    const OptionalText text = ParseStringXmlAttribute(element, name);
    return text ? static_cast<E>(RequireEnumerator(EnumDetail::TableOf<E>(), *text, ignoreCase, element))
                : defaultValue;
}

template <NamedEnum E>
std::optional<E> ParseNullableEnumXmlAttribute(const XmlElement& element, std::string_view name, bool ignoreCase) {
    const std::optional<int> value =
        ParseEnumerator(EnumDetail::TableOf<E>(), ParseStringXmlAttribute(element, name, ""), ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
void AddEnumXmlAttribute(XmlElement element, std::string_view name, E value, E defaultValue) {
    if (value != defaultValue) {
        element.SetAttribute(name, EnumName(value));
    }
}

/// Null for no element. This is how cost groups, requirement groups, time groups and every other child are read.
template <class T>
Ptr<T> ParseDescriptionFromXmlElement(const XmlElement& element) {
    if (!element) {
        return nullptr;
    }
    Ptr<T> description = Make<T>();
    description->InitializeFromXml(element);
    return description;
}

template <class T>
Ptr<T> ParseDescriptionFromChildXmlElement(const XmlElement& element, std::string_view childName) {
    return ParseDescriptionFromXmlElement<T>(element.Child(childName));
}

template <class T>
std::vector<Ptr<T>> ParseDescriptionsFromChildXmlElement(const XmlElement& element, std::string_view childName) {
    std::vector<Ptr<T>> descriptions;
    for (const XmlElement& child : element.Children(childName)) {
        descriptions.push_back(ParseDescriptionFromXmlElement<T>(child));
    }
    return descriptions;
}

template <class T>
void AddXmlElementsFromChildDescriptions(XmlElement element, std::string_view childName,
                                         const std::vector<Ptr<T>>& descriptions) {
    for (const T* description : descriptions) {
        AddXmlElementFromDescription(element, childName, description);
    }
}
