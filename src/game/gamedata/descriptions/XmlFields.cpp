/*
 * Carries out the three passes that a field list can ask for: filling fields from an element,
 * writing them back, and collecting them as texts and child pointers for a comparison. The methods
 * branch on the mode; what is not reading mostly ends in one of the Emit methods or Show. `shown`
 * is set only in a comparison, where `element` is empty, so Show does nothing in the other passes.
 * Compared marks the entry shown last, which makes the order of the calls matter.
 */
#include "game/gamedata/descriptions/XmlFields.h"

#include <fmt/core.h>

#include "game/gamedata/descriptions/XmlReadObserver.h"

namespace {

std::string TextOf(bool value) {
    return value ? "true" : "false";
}

std::string TextOf(int value) {
    return std::to_string(value);
}

std::string TextOf(float value) {
    return FormatGameDataFloat(value);
}

std::string TextOf(DateTime value) {
    return FormatGameDataDate(value);
}

// Absent stays absent instead of becoming "0" or "false", so an empty optional is not written and
// a comparison can tell it from a real zero.
template <class T>
OptionalText TextOf(const std::optional<T>& value) {
    return value ? OptionalText(TextOf(*value)) : std::nullopt;
}

std::vector<std::string> TextsOf(const std::vector<int>& values) {
    std::vector<std::string> texts;
    for (int value : values) {
        texts.push_back(TextOf(value));
    }
    return texts;
}

}  // namespace

// The list is borrowed from the caller of ForComparing and must outlive this object.
XmlFields::XmlFields(Mode mode, XmlElement element, std::vector<Shown>* shown)
    : mode(mode), element(std::move(element)), shown(shown) {}

// The field's present value is the fallback for reading. Attribute with a default stores that
// default first, so with a default of 1 a missing attribute gives 1; without one the field keeps
// what it had. On writing, 1 is left out and 4 becomes "4".
XmlFields& XmlFields::Value(std::string_view name, int& field, int omitted) {
    if (IsReading()) {
        field = ParseIntXmlAttribute(element, name, field);
        return *this;
    }
    return EmitAttribute(name, TextOf(field), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, std::uint32_t& field, std::uint32_t omitted) {
    if (IsReading()) {
        field = ParseUintXmlAttribute(element, name, field);
        return *this;
    }
    return EmitAttribute(name, std::to_string(field), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, std::int64_t& field, std::int64_t omitted) {
    if (IsReading()) {
        field = ParseLongXmlAttribute(element, name, field);
        return *this;
    }
    return EmitAttribute(name, std::to_string(field), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, float& field, float omitted) {
    if (IsReading()) {
        field = ParseFloatXmlAttribute(element, name, field);
        return *this;
    }
    return EmitAttribute(name, TextOf(field), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, bool& field, bool omitted) {
    if (IsReading()) {
        field = ParseBoolXmlAttribute(element, name, field);
        return *this;
    }
    return EmitAttribute(name, TextOf(field), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, std::string& field, const std::string& omitted) {
    if (IsReading()) {
        field = ParseStringXmlAttribute(element, name, field);
        return *this;
    }
    // With an empty default, an empty field counts as absent, also in a comparison. With a default
    // such as "a", the empty text is written, or reading it back would give "a" again.
    return EmitAttribute(name, field.empty() && omitted.empty() ? std::nullopt : OptionalText(field), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, DateTime& field, DateTime omitted) {
    if (IsReading()) {
        field = ParseDateXmlAttribute(element, name, field);
        return *this;
    }
    // DateTime::Max() is left out of the XML whatever the default is, but a comparison still shows
    // its text.
    return EmitAttribute(name, TextOf(field), field == omitted || field == DateTime::Max());
}

XmlFields& XmlFields::Value(std::string_view name, TimeSpan& field, TimeSpan omitted) {
    if (IsReading()) {
        field = TryParseTimeSpanFromXmlAttributes(element, name).value_or(field);
        return *this;
    }
    return EmitAttribute(name, field.ToXml(), field == omitted);
}

XmlFields& XmlFields::Value(std::string_view name, OptionalText& field, const OptionalText&) {
    if (!IsReading()) {
        // Neither an absent nor an empty text is written, yet a comparison shows them as
        // different. Reading replaces the field only when the attribute exists.
        return EmitAttribute(name, field, field == "");
    }
    if (OptionalText text = ParseStringXmlAttribute(element, name)) {
        field = std::move(text);
    }
    return *this;
}

XmlFields& XmlFields::Value(std::string_view name, std::optional<int>& field, std::optional<int>) {
    if (IsReading()) {
        // Unlike the plain int, the field is always assigned, so a missing attribute clears an
        // earlier value. Writing keeps a zero, because only an absent value is left out.
        field = ParseNullableIntXmlAttribute(element, name);
        return *this;
    }
    return EmitAttribute(name, TextOf(field), false);
}

XmlFields& XmlFields::Value(std::string_view name, std::optional<float>& field, std::optional<float>) {
    if (IsReading()) {
        // The attribute is looked for first because the parser answers 0 for a missing one, which
        // would look like a written zero.
        field = element.HasAttribute(name) ? std::optional(ParseFloatXmlAttribute(element, name)) : std::nullopt;
        return *this;
    }
    return EmitAttribute(name, TextOf(field), false);
}

XmlFields& XmlFields::Value(std::string_view name, std::optional<bool>& field, std::optional<bool>) {
    if (IsReading()) {
        field = ParseNullableBoolXmlAttribute(element, name);
        return *this;
    }
    return EmitAttribute(name, TextOf(field), false);
}

XmlFields& XmlFields::Value(std::string_view name, std::optional<DateTime>& field, std::optional<DateTime>) {
    if (IsReading()) {
        field = ParseNullableDateXmlAttribute(element, name);
        return *this;
    }
    return EmitAttribute(name, TextOf(field), field == DateTime::Max());
}

// An id of 0 stands for no link on writing. Reading replaces the field only when an integer was
// found, and then tells the current observer, if there is one. `test` is null for a plain
// DescriptionLoader; a DescriptionLink passes the check for its target class.
XmlFields& XmlFields::Link(std::string_view name, DescriptionLoader& field, DescriptionTest test) {
    if (!IsReading()) {
        return EmitAttribute(name, TextOf(field.DescriptionId()), field.DescriptionId() == 0);
    }
    if (const std::optional<int> id = ParseNullableIntXmlAttribute(element, name)) {
        field = DescriptionLoader(*id);
        if (XmlReadObserver* observer = XmlReadObserver::Current()) {
            observer->OnLinkRead(element, name, *id, test);
        }
    }
    return *this;
}

XmlFields& XmlFields::ListAttribute(std::string_view name, std::vector<int>& field, char separator) {
    // The pieces start as the present numbers, so a missing attribute gives the same list back.
    // For "1,2,3" the text overload replaces them with "1", "2" and "3", which are parsed below.
    // In the other passes that overload has already written or shown the list.
    std::vector<std::string> pieces = TextsOf(field);
    ListAttribute(name, pieces, separator);
    if (!IsReading()) {
        return *this;
    }
    field.clear();
    for (const std::string& piece : pieces) {
        const std::optional<int> value = ParseInt(piece);
        // A throw here leaves the field with the numbers before the bad piece: "1,x" leaves just
        // 1.
        if (!value) {
            ThrowBadGameData(element, fmt::format("\"{}\" in {} is not an integer", piece, name));
        }
        field.push_back(*value);
    }
    return *this;
}

XmlFields& XmlFields::ListAttribute(std::string_view name, std::vector<std::string>& field, char separator) {
    if (!IsReading()) {
        return EmitAttribute(name, Join(field, std::string(1, separator)), field.empty());
    }
    if (const OptionalText text = ParseStringXmlAttribute(element, name)) {
        // An empty attribute empties the list, while a missing one leaves it as it was.
        field = text->empty() ? std::vector<std::string>() : Split(*text, separator);
    }
    return *this;
}

XmlFields& XmlFields::Seconds(std::string_view name, int& field, int defaultSeconds) {
    if (IsReading()) {
        const std::optional<TimeSpan> span = TryParseTimeSpanFromXmlAttributes(element, name);
        // A missing duration gives the default, not the field's earlier value. "PT1M30S" gives 90.
        field = span ? span->WholeSeconds() : defaultSeconds;
        return *this;
    }
    return EmitSeconds(name, field, defaultSeconds);
}

XmlFields& XmlFields::Seconds(std::string_view name, float& field, float defaultSeconds) {
    if (IsReading()) {
        field = static_cast<float>(ParseSecondsFromXmlAttributes(element, name, defaultSeconds));
        return *this;
    }
    return EmitSeconds(name, field, defaultSeconds);
}

XmlFields& XmlFields::Seconds(std::string_view name, double& field, double defaultSeconds) {
    if (IsReading()) {
        field = ParseSecondsFromXmlAttributes(element, name, defaultSeconds);
        return *this;
    }
    return EmitSeconds(name, field, defaultSeconds);
}

// Whichever attributes the value was read from, it is written as the single attribute "duration".
XmlFields& XmlFields::DurationSeconds(int& field) {
    if (IsReading()) {
        field = ParseDurationSecondsFromXmlAttributes(element);
        return *this;
    }
    return EmitSeconds("duration", field, 0);
}

XmlFields& XmlFields::DurationMinutes(int& field) {
    if (IsReading()) {
        field = ParseDurationMinutesFromXmlAttributes(element);
        return *this;
    }
    // The XML gets a time span, but a comparison shows the bare number of minutes.
    return IsWriting() ? EmitAttribute("duration", TimeSpan::FromMinutes(field).ToXml(), field == 0)
                       : Show("duration", TextOf(field));
}

XmlFields& XmlFields::Text(std::string& field) {
    if (IsReading()) {
        field = element.InnerText();
    } else if (IsWriting() && !field.empty()) {
        element.SetInnerText(field);
    }
    return Show("text", field);
}

XmlFields& XmlFields::ChildText(std::string_view name, int& field, int defaultValue) {
    if (IsReading()) {
        field = ParseIntFromChildXmlElement(element, name, defaultValue);
        return *this;
    }
    return EmitChildText(name, TextOf(field), field == defaultValue);
}

XmlFields& XmlFields::ChildText(std::string_view name, float& field, float defaultValue) {
    if (IsReading()) {
        field = ParseFloatFromChildXmlElement(element, name, defaultValue);
        return *this;
    }
    return EmitChildText(name, TextOf(field), field == defaultValue);
}

XmlFields& XmlFields::ChildText(std::string_view name, bool& field, bool defaultValue) {
    if (IsReading()) {
        field = ParseBoolFromChildXmlElement(element, name, defaultValue);
        return *this;
    }
    return EmitChildText(name, TextOf(field), field == defaultValue);
}

XmlFields& XmlFields::ChildText(std::string_view name, std::string& field, std::string_view defaultValue) {
    if (IsReading()) {
        field = ParseStringFromChildXmlElement(element, name).value_or(std::string(defaultValue));
        return *this;
    }
    return EmitChildText(name, field, field == defaultValue);
}

XmlFields& XmlFields::ChildText(std::string_view name, OptionalText& field) {
    if (IsReading()) {
        field = ParseStringFromChildXmlElement(element, name);
        return *this;
    }
    // Nothing counts as a default here, so a present but empty text still writes an empty child.
    return EmitChildText(name, field, false);
}

XmlFields& XmlFields::ChildTexts(std::string_view name, std::vector<int>& field) {
    if (IsReading()) {
        field = ParseIntsFromChildXmlElement(element, name);
        return *this;
    }
    if (IsWriting()) {
        AddIntsXmlElements(element, name, field);
    }
    return Show(name, Join(TextsOf(field), ","));
}

XmlFields& XmlFields::ChildTexts(std::string_view name, std::vector<std::string>& field) {
    if (IsReading()) {
        field = ParseStringsFromChildXmlElement(element, name);
        return *this;
    }
    if (IsWriting()) {
        AddStringsXmlElements(element, name, field);
    }
    return Show(name, Join(field, ","));
}

// The inner pass shares the mode and the comparison list, so Compared after Within marks the last
// field declared inside. When reading, `declare` runs even without a wrapper, so that its fields
// get their defaults. Declare all fields of one wrapper in one call: each writing call adds a new
// wrapper, while reading looks only in the first.
XmlFields& XmlFields::Within(std::string_view wrapper, const std::function<void(XmlFields&)>& declare) {
    XmlFields inner(mode, IsWriting() ? element.AddChild(wrapper) : element.Child(wrapper), shown);
    NoteElementRead(inner.element);
    declare(inner);
    const XmlElement& child = inner.element;
    // The wrapper had to be added before anything could be written into it. If `declare` left no
    // child, attribute or text, as for an empty "steps" list, it is taken out again.
    if (IsWriting() && !child.FirstChild() && child.Attributes().empty() && child.InnerText().empty()) {
        element.RemoveChild(child);
    }
    return *this;
}

void XmlFields::Compared(std::string_view key) {
    if (!shown) {
        return;
    }
    // This needs an entry, so call it straight after the declaration it belongs to. Kind and Kinds
    // show their children under an empty key; pass `key` to name them.
    shown->back().isCompared = true;
    if (!key.empty()) {
        shown->back().key = key;
    }
}

void XmlFields::ComparedText(std::string_view key, const std::function<OptionalText()>& text) {
    // `text` is called only in a comparison, so costly work in it does not slow reading or
    // writing.
    if (shown) {
        Show(key, text()).Compared();
    }
}

void XmlFields::Require(bool condition, std::string_view problem) const {
    // Writing and comparing ignore the condition, so they never throw from here.
    if (IsReading() && !condition) {
        ThrowBadGameData(element, problem);
    }
}

Ptr<Description> XmlFields::ReadFirstKind(const ElementTable& table, DescriptionTest test) const {
    // The order in the XML decides, not the order in the table; children for which the table gives
    // null are passed over.
    for (const XmlElement& child : element.Children()) {
        if (Ptr<Description> description = table.Parse(child, test)) {
            return description;
        }
    }
    return nullptr;
}

XmlFields& XmlFields::Emit(std::string_view name, std::vector<const Description*> children, const ElementTable* table) {
    if (shown) {
        // The entry keeps bare pointers, so the descriptions must outlive the list. Child and Kind
        // hand over their pointer even when it is null, so `children` can hold a null.
        // `holdsChildren` tells an empty list of children from an absent text.
        shown->push_back(
            {.key = std::string(name), .text = {}, .children = std::move(children), .holdsChildren = true});
        return *this;
    }
    for (const Description* child : children) {
        // With a table, the table writes the child and `name` is not used; otherwise each child is
        // added under `name`.
        if (table) {
            table->Write(element, child);
        } else {
            AddXmlElementFromDescription(element, name, child);
        }
    }
    return *this;
}

XmlFields& XmlFields::EmitAttribute(std::string_view name, OptionalText text, bool isDefault) {
    if (IsWriting() && text && !isDefault) {
        element.SetAttribute(name, *text);
    }
    // A default is shown although it is not written, so a change from 1 to 4 has a text on both
    // sides.
    return Show(name, std::move(text));
}

XmlFields& XmlFields::EmitChildText(std::string_view name, OptionalText text, bool isDefault) {
    if (IsWriting() && text && !isDefault) {
        element.AddChild(name).SetInnerText(*text);
    }
    return Show(name, std::move(text));
}

// Int and float callers arrive here widened to double, value and default alike, so the test for
// equality still holds. For 90 the XML gets a time span and a comparison the plain number.
XmlFields& XmlFields::EmitSeconds(std::string_view name, double seconds, double defaultSeconds) {
    return IsWriting() ? EmitAttribute(name, TimeSpan::FromSeconds(seconds).ToXml(), seconds == defaultSeconds)
                       : Show(name, FormatDouble(seconds));
}

XmlFields& XmlFields::Show(std::string_view name, OptionalText text) {
    if (shown) {
        // A new entry is not part of the comparison until Compared marks it.
        shown->push_back({.key = std::string(name), .text = std::move(text), .children = {}});
    }
    return *this;
}
