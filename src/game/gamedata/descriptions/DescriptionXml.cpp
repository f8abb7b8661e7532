/*
 * Converts between typed values and the attributes and child elements of game-data XML. Attribute
 * readers go through ReadAttribute, which tells the current observer, if there is one, what was
 * used. Most of them are lenient and treat a malformed value like a missing one, but float
 * attributes and the numbers and booleans in child elements throw a DataError. The writers for
 * integers, floats and booleans leave out a value equal to the default, so it must be read back
 * with the same default.
 */
#include "game/gamedata/descriptions/DescriptionXml.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "engine/base/Math.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kMinutesPerWeek = 7 * kMinutesPerDay;

// One attribute of a duration, and how many units of the result, seconds or minutes, a count of
// one is worth.
struct DurationComponent {
    std::string_view attribute;
    int units;
};

std::optional<std::string_view> ReadAttribute(const XmlElement& element, std::string_view name) {
    const std::optional<std::string_view> text = element.AttributeView(name);
    // The observer is fetched only when the attribute exists, so a missing one is not reported as
    // read.
    if (XmlReadObserver* observer = text ? XmlReadObserver::Current() : nullptr) {
        observer->OnAttributeRead(element, name);
    }
    return text;
}

/// None for a missing attribute and for one that `parse` refuses.
template <class Value>
std::optional<Value> ReadLeniently(const XmlElement& element, std::string_view name,
                                   std::optional<Value> (*parse)(std::string_view)) {
    const std::optional<std::string_view> text = ReadAttribute(element, name);
    if (!text) {
        return std::nullopt;
    }
    const std::optional<Value> value = parse(*text);
    // Reached only with text present, so this reports bad values and not missing ones. Without an
    // observer a bad value passes silently.
    if (XmlReadObserver* observer = value ? nullptr : XmlReadObserver::Current()) {
        observer->OnMalformedAttribute(element, name);
    }
    return value;
}

// The strict counterpart of ReadLeniently. The last argument completes the message, as in "abc" is
// not an integer.
template <class Value>
Value ReadText(const XmlElement& element, std::optional<Value> (*parse)(std::string_view), std::string_view expected) {
    NoteElementRead(element);
    const std::string text = element.InnerText();
    const std::optional<Value> value = parse(text);
    if (!value) {
        ThrowBadGameData(element, fmt::format("\"{}\" is not {}", text, expected));
    }
    return *value;
}

// Parsing as 64 bits first allows a check of the range: 4294967295 is accepted, while 4294967296
// and -1 are refused instead of wrapping round.
std::optional<std::uint32_t> ParseUint(std::string_view text) {
    const std::optional<std::int64_t> value = ParseInt64(text);
    if (!value || *value < 0 || *value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

// Whatever kind the parsed date has, the result is marked Unspecified.
std::optional<DateTime> ParseZonelessDate(std::string_view text) {
    const std::optional<DateTime> date = DateTime::ParseXml(text);
    return date ? std::optional(date->WithKind(DateTimeKind::Unspecified)) : std::nullopt;
}

int SumComponents(const XmlElement& element, std::initializer_list<DurationComponent> components) {
    double total = 0;
    for (const DurationComponent& component : components) {
        // The products are taken in double because they can pass the range of int: 30000 days of
        // 86400 seconds make 2592000000.
        total += static_cast<double>(ParseIntXmlAttribute(element, component.attribute)) * component.units;
    }
    return RoundToInt(total);
}

}  // namespace

// Callers dereference an optional right after calling this, so it must not return.
void ThrowBadGameData(const XmlElement& element, std::string_view problem) {
    throw DataError(fmt::format("{}: <{}>: {}", element.Location(), element.Name(), problem));
}

int ParseIntXmlAttribute(const XmlElement& element, std::string_view name, int defaultInt) {
    return ParseNullableIntXmlAttribute(element, name).value_or(defaultInt);
}

// A caller cannot tell a missing attribute from a malformed one here, since both give none.
std::optional<int> ParseNullableIntXmlAttribute(const XmlElement& element, std::string_view name) {
    return ReadLeniently(element, name, ParseInt);
}

std::uint32_t ParseUintXmlAttribute(const XmlElement& element, std::string_view name, std::uint32_t defaultUint) {
    return ReadLeniently(element, name, ParseUint).value_or(defaultUint);
}

std::int64_t ParseLongXmlAttribute(const XmlElement& element, std::string_view name, std::int64_t defaultLong) {
    return ReadLeniently(element, name, ParseInt64).value_or(defaultLong);
}

// Unlike the other attribute readers, this one refuses malformed text instead of falling back to
// the default.
float ParseFloatXmlAttribute(const XmlElement& element, std::string_view name, float defaultFloat) {
    const std::optional<std::string_view> text = ReadAttribute(element, name);
    // A missing attribute takes the default and so never reaches the throw, which is why the
    // message may dereference the text.
    const std::optional<float> value = text ? ParseFloat(*text) : defaultFloat;
    if (!value) {
        ThrowBadGameData(element, fmt::format("{}=\"{}\" is not a number", name, *text));
    }
    return *value;
}

bool ParseBoolXmlAttribute(const XmlElement& element, std::string_view name, bool defaultBool) {
    return ParseNullableBoolXmlAttribute(element, name).value_or(defaultBool);
}

std::optional<bool> ParseNullableBoolXmlAttribute(const XmlElement& element, std::string_view name) {
    return ReadLeniently(element, name, ParseBool);
}

OptionalText ParseStringXmlAttribute(const XmlElement& element, std::string_view name) {
    return OptionalText(ReadAttribute(element, name));
}

std::string ParseStringXmlAttribute(const XmlElement& element, std::string_view name, std::string_view defaultString) {
    return std::string(ReadAttribute(element, name).value_or(defaultString));
}

DateTime ParseDateXmlAttribute(const XmlElement& element, std::string_view name, DateTime defaultDate) {
    return ReadLeniently(element, name, ParseZonelessDate).value_or(defaultDate);
}

// DateTime::Min() stands for no date, so a missing attribute, a malformed one and a date of
// exactly that value all give none.
std::optional<DateTime> ParseNullableDateXmlAttribute(const XmlElement& element, std::string_view name) {
    const DateTime date = ParseDateXmlAttribute(element, name, DateTime::Min());
    return date == DateTime::Min() ? std::nullopt : std::optional(date);
}

std::optional<TimeSpan> TryParseTimeSpanFromXmlAttributes(const XmlElement& element, std::string_view name) {
    return ReadLeniently(element, name, TimeSpan::ParseXml);
}

// Keeps fractions of a second, which ParseDurationSecondsFromXmlAttributes rounds away.
double ParseSecondsFromXmlAttributes(const XmlElement& element, std::string_view name, double defaultSeconds) {
    const std::optional<TimeSpan> span = TryParseTimeSpanFromXmlAttributes(element, name);
    return span ? span->TotalSeconds() : defaultSeconds;
}

// A "duration" that parses wins over the separate attributes, which are used when it is missing or
// malformed. One hour and 30 minutes, with days and seconds at 0, give 3600 + 1800 = 5400.
int ParseDurationSecondsFromXmlAttributes(const XmlElement& element) {
    if (const std::optional<TimeSpan> span = TryParseTimeSpanFromXmlAttributes(element, "duration")) {
        return RoundToInt(span->TotalSeconds());
    }
    return SumComponents(element, {{"durationDays", kMinutesPerDay * kSecondsPerMinute},
                                   {"durationHours", kMinutesPerHour * kSecondsPerMinute},
                                   {"durationMinutes", kSecondsPerMinute},
                                   {"durationSeconds", 1}});
}

// Works like the version in seconds, but knows weeks and has no attribute for seconds. One week
// and two days, with the rest at 0, give 10080 + 2880 = 12960.
int ParseDurationMinutesFromXmlAttributes(const XmlElement& element) {
    if (const std::optional<TimeSpan> span = TryParseTimeSpanFromXmlAttributes(element, "duration")) {
        return RoundToInt(span->TotalMinutes());
    }
    return SumComponents(element, {{"durationWeeks", kMinutesPerWeek},
                                   {"durationDays", kMinutesPerDay},
                                   {"durationHours", kMinutesPerHour},
                                   {"durationMinutes", 1}});
}

// The default covers only a missing child. A child whose text does not parse throws.
int ParseIntFromChildXmlElement(const XmlElement& element, std::string_view childName, int defaultInt) {
    const XmlElement child = element.Child(childName);
    return child ? ReadText(child, ParseInt, "an integer") : defaultInt;
}

float ParseFloatFromChildXmlElement(const XmlElement& element, std::string_view childName, float defaultFloat) {
    const XmlElement child = element.Child(childName);
    return child ? ReadText(child, ParseFloat, "a number") : defaultFloat;
}

bool ParseBoolFromChildXmlElement(const XmlElement& element, std::string_view childName, bool defaultBool) {
    const XmlElement child = element.Child(childName);
    return child ? ReadText(child, ParseBool, "true or false") : defaultBool;
}

OptionalText ParseStringFromChildXmlElement(const XmlElement& element, std::string_view childName) {
    const XmlElement child = element.Child(childName);
    NoteElementRead(child);
    // A child that is present but empty gives an empty text, which is not the same as none.
    return child ? OptionalText(child.InnerText()) : std::nullopt;
}

// Without such children the list is empty. A single bad one throws, so no partial list is
// returned.
std::vector<int> ParseIntsFromChildXmlElement(const XmlElement& element, std::string_view childName) {
    std::vector<int> values;
    for (const XmlElement& child : element.Children(childName)) {
        values.push_back(ReadText(child, ParseInt, "an integer"));
    }
    return values;
}

std::vector<std::string> ParseStringsFromChildXmlElement(const XmlElement& element, std::string_view childName) {
    std::vector<std::string> texts;
    for (const XmlElement& child : element.Children(childName)) {
        NoteElementRead(child);
        texts.push_back(child.InnerText());
    }
    return texts;
}

// Gives an empty XmlElement when the content does not start with an element.
XmlElement GetFirstChildElement(const XmlElement& element) {
    return element.StartsWithElement() ? element.FirstChild() : XmlElement();
}

// The 64-bit parameters let narrower integers, signed or unsigned, share this function.
void AddIntXmlAttribute(XmlElement element, std::string_view name, std::int64_t value, std::int64_t defaultInt) {
    if (value != defaultInt) {
        element.SetAttribute(name, std::to_string(value));
    }
}

void AddFloatXmlAttribute(XmlElement element, std::string_view name, float value, float defaultFloat) {
    // The comparison is exact, so a value that differs from the default only by rounding is still
    // written.
    if (value != defaultFloat) {
        element.SetAttribute(name, FormatGameDataFloat(value));
    }
}

void AddBoolXmlAttribute(XmlElement element, std::string_view name, bool value, bool defaultBool) {
    if (value != defaultBool) {
        element.SetAttribute(name, value ? "true" : "false");
    }
}

// None and empty text are both left out, so an empty text does not survive writing and reading.
void AddStringXmlAttribute(XmlElement element, std::string_view name, const OptionalText& value) {
    if (value && !value->empty()) {
        element.SetAttribute(name, *value);
    }
}

// DateTime::Max() is treated as no date and is left out like none.
void AddDateXmlAttribute(XmlElement element, std::string_view name, std::optional<DateTime> dateTime) {
    if (dateTime && *dateTime != DateTime::Max()) {
        element.SetAttribute(name, FormatGameDataDate(*dateTime));
    }
}

// Has no default to compare with, so even a zero span is written.
void AddTimeSpanXmlAttribute(XmlElement element, std::string_view name, TimeSpan timeSpan) {
    element.SetAttribute(name, timeSpan.ToXml());
}

void AddIntsXmlElements(XmlElement element, std::string_view childName, const std::vector<int>& values) {
    for (int value : values) {
        element.AddChild(childName).SetInnerText(std::to_string(value));
    }
}

void AddStringsXmlElements(XmlElement element, std::string_view childName, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        element.AddChild(childName).SetInnerText(text);
    }
}

// A null description leaves no trace, not even an empty child.
void AddXmlElementFromDescription(XmlElement element, std::string_view childName, const Description* description) {
    if (description) {
        description->AddToXmlElement(element.AddChild(childName));
    }
}

// Seven significant digits hide the noise of binary floats: 0.1f is written as 0.1 and not as
// 0.100000001. Larger numbers are rounded, so 12345678 becomes 1.234568e+07.
std::string FormatGameDataFloat(float value) {
    return fmt::format("{:.7g}", value);
}

// The Z is a fixed character of the pattern and nothing is converted to another zone here.
// Fractions of a second are dropped.
std::string FormatGameDataDate(DateTime dateTime) {
    return dateTime.Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

// Tries the whole text as a name, then as a number, then as names separated by commas whose values
// are combined bit by bit. Two names worth 1 and 4 give 5.
std::optional<int> ParseEnumerator(const EnumDetail::Table& names, std::string_view text, bool ignoreCase) {
    if (const std::optional<int> value = names.ValueOf(text, ignoreCase)) {
        return value;
    }
    // A number is taken as it is, even when no name has that value.
    if (const std::optional<int> number = ParseInt(text)) {
        return number;
    }
    int combined = 0;
    for (const std::string& name : Split(text, ',')) {
        // Parts may have spaces around them, but each must be a name, and one unknown part refuses
        // the whole text.
        const std::optional<int> value = names.ValueOf(Trim(name), ignoreCase);
        if (!value) {
            return std::nullopt;
        }
        combined |= *value;
    }
    return combined;
}

// For callers that cannot go on without a value; the element serves only to say in the error where
// the text was found.
int RequireEnumerator(const EnumDetail::Table& names, std::string_view text, bool ignoreCase, const XmlElement& where) {
    const std::optional<int> value = ParseEnumerator(names, text, ignoreCase);
    if (!value) {
        ThrowBadGameData(where, fmt::format("\"{}\" is not one of the allowed names", text));
    }
    return *value;
}
