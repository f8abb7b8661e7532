#pragma once

// A description lists its XML once, and that list reads it, writes it back and compares it:
//
//     void RecipeDescription::DeclareFields(XmlFields& fields) {
//         ItemDescription::DeclareFields(fields);
//         fields.Attribute("servings", servings, 1).Compared();
//         fields.Attribute("ovenId", oven);                      // a DescriptionLink<OvenDescription>
//         fields.Seconds("cookTime", cookTime);
//         fields.Child("requirements", requirements);            // any Ptr to a description
//         fields.Children("steps", "step", steps);
//         fields.Kinds<CostXmlToTypeMappings>("costs", costs);
//     }
//
// A default other than zero, false or empty is the last argument; it is left out on writing. Without one, a missing
// attribute or text leaves the field as it is. Work out what follows from the fields under `if (fields.IsReading())`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/gamedata/descriptions/DescriptionXml.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

namespace Requirements {
class RequirementsRef;
}

/// One pass over the fields of a description.
class XmlFields {
public:
    /// What a comparison knows of one field: its text, or the descriptions it holds.
    struct Shown {
        std::string key;
        OptionalText text;
        std::vector<const Description*> children;
        bool holdsChildren = false;
        bool isCompared = false;
    };

    static XmlFields ForReading(const XmlElement& element) { return {Mode::Read, element, nullptr}; }
    static XmlFields ForWriting(const XmlElement& element) { return {Mode::Write, element, nullptr}; }
    static XmlFields ForComparing(std::vector<Shown>& shown) { return {Mode::Compare, {}, &shown}; }

    bool IsReading() const { return mode == Mode::Read; }
    bool IsWriting() const { return mode == Mode::Write; }
    /// Empty in a comparison.
    const XmlElement& Element() const { return element; }

    /// An int, std::uint32_t, std::int64_t, float, bool, std::string, DateTime, TimeSpan or named enumeration.
    template <class T>
    XmlFields& Attribute(std::string_view name, T& field, std::type_identity_t<T> defaultValue) {
        if (IsReading()) {
            field = defaultValue;
        }
        return Value(name, field, defaultValue);
    }

    /// Also an OptionalText, an optional int, float, bool, DateTime or enumeration, a DescriptionLoader or a
    /// DescriptionLink.
    template <class T>
    XmlFields& Attribute(std::string_view name, T& field) {
        if constexpr (std::is_base_of_v<DescriptionLoader, T>) {
            return Link(name, field, TestOfLink(&field));
        } else {
            return Value(name, field, T());
        }
    }

    /// An enumeration whose names may be written in any letter case.
    template <NamedEnum E>
    XmlFields& AnyCaseAttribute(std::string_view name, E& field, E defaultValue = {}) {
        field = IsReading() ? defaultValue : field;
        return Enumerator(name, field, defaultValue, true);
    }

    template <NamedEnum E>
    XmlFields& AnyCaseAttribute(std::string_view name, std::optional<E>& field) {
        return Enumerator(name, field, true);
    }

    /// An attribute such as "1,2,3". A piece that is no integer fails the reading.
    XmlFields& ListAttribute(std::string_view name, std::vector<int>& field, char separator = ',');
    /// Keeps the pieces as they are; the empty attribute has none.
    XmlFields& ListAttribute(std::string_view name, std::vector<std::string>& field, char separator = ',');

    /// A duration such as "PT1M30S", as seconds. An int drops the fraction.
    XmlFields& Seconds(std::string_view name, int& field, int defaultSeconds = 0);
    XmlFields& Seconds(std::string_view name, float& field, float defaultSeconds = 0);
    XmlFields& Seconds(std::string_view name, double& field, double defaultSeconds = 0);
    /// "duration", or else "durationDays", "durationHours" and the like.
    XmlFields& DurationSeconds(int& field);
    XmlFields& DurationMinutes(int& field);

    /// The element's own text.
    XmlFields& Text(std::string& field);
    /// The text of the first child of that name.
    XmlFields& ChildText(std::string_view name, int& field, int defaultValue = 0);
    XmlFields& ChildText(std::string_view name, float& field, float defaultValue = 0);
    XmlFields& ChildText(std::string_view name, bool& field, bool defaultValue = false);
    XmlFields& ChildText(std::string_view name, std::string& field, std::string_view defaultValue = "");
    XmlFields& ChildText(std::string_view name, OptionalText& field);
    /// The texts of all children of that name.
    XmlFields& ChildTexts(std::string_view name, std::vector<int>& field);
    XmlFields& ChildTexts(std::string_view name, std::vector<std::string>& field);

    template <NamedEnum E>
    XmlFields& ChildTexts(std::string_view name, std::vector<E>& field, bool ignoreCase = false) {
        std::vector<std::string> texts;
        for (E value : field) {
            texts.push_back(EnumName(value));
        }
        ChildTexts(name, texts);
        if (IsReading()) {
            field.clear();
            for (const std::string& text : texts) {
                field.push_back(static_cast<E>(RequireEnumerator(EnumDetail::TableOf<E>(), text, ignoreCase, element)));
            }
        }
        return *this;
    }

    /// The first child of that name, as a T; null when there is none.
    template <class T>
    XmlFields& Child(std::string_view name, Ptr<T>& field) {
        if (IsReading()) {
            field = ParseDescriptionFromChildXmlElement<T>(element, name);
            return *this;
        }
        return Emit(name, {field.Get()}, nullptr);
    }

    /// An inline requirement group, or else a reference to a shared one.
    XmlFields& Child(std::string_view groupName, std::string_view referenceName,
                     Ptr<Requirements::RequirementsRef>& field);

    /// All children of that name, each as a T.
    template <class T>
    XmlFields& Children(std::string_view name, std::vector<Ptr<T>>& field) {
        if (IsReading()) {
            field = ParseDescriptionsFromChildXmlElement<T>(element, name);
            return *this;
        }
        return Emit(name, {field.begin(), field.end()}, nullptr);
    }

    template <class T>
    XmlFields& Children(std::string_view wrapper, std::string_view name, std::vector<Ptr<T>>& field) {
        return Within(wrapper, [&](XmlFields& inner) { inner.Children(name, field); });
    }

    /// All children that the table knows as a T, each as the class of its name.
    template <class Table, class T>
    XmlFields& Kinds(std::vector<Ptr<T>>& field) {
        if (IsReading()) {
            field = Table::template ParseChildXmlElements<T>(element);
            return *this;
        }
        return Emit("", {field.begin(), field.end()}, &Table::Instance());
    }

    template <class Table, class T>
    XmlFields& Kinds(std::string_view wrapper, std::vector<Ptr<T>>& field) {
        return Within(wrapper, [&](XmlFields& inner) { inner.Kinds<Table>(field); });
    }

    /// The first child that the table knows as a T; null when there is none.
    template <class Table, class T>
    XmlFields& Kind(Ptr<T>& field) {
        if (IsReading()) {
            field = As<T>(ReadFirstKind(Table::Instance(), IsDescriptionOf<T>));
            return *this;
        }
        return Emit("", {field.Get()}, &Table::Instance());
    }

    template <class Table, class T>
    XmlFields& Kind(std::string_view wrapper, Ptr<T>& field) {
        return Within(wrapper, [&](XmlFields& inner) { inner.Kind<Table>(field); });
    }

    /// Like Kind, but it must be the very first thing inside the element.
    template <class Table, class T>
    XmlFields& LeadingKind(Ptr<T>& field) {
        if (IsReading()) {
            field = Table::template ParseXmlElement<T>(GetFirstChildElement(element));
            return *this;
        }
        return Kind<Table>(field);
    }

    /// Fields that stand in the first child of that name. A missing one reads as empty, and an empty one is not
    /// written.
    XmlFields& Within(std::string_view wrapper, const std::function<void(XmlFields&)>& declare);

    /// Makes the field just declared part of the comparison, under its own name or under `key`. Children are compared
    /// in pairs of the same class, as far as both sides reach.
    void Compared(std::string_view key = "");
    /// Adds a text of the description's own making to the comparison.
    void ComparedText(std::string_view key, const std::function<OptionalText()>& text);

    /// Fails the reading with this message unless the condition holds.
    void Require(bool condition, std::string_view problem) const;

private:
    enum class Mode { Read, Write, Compare };

    XmlFields(Mode mode, XmlElement element, std::vector<Shown>* shown);

    static DescriptionTest TestOfLink(const DescriptionLoader*) { return nullptr; }

    template <class T>
    static DescriptionTest TestOfLink(const DescriptionLink<T>*) {
        return IsDescriptionOf<T>;
    }

    XmlFields& Value(std::string_view name, int& field, int omitted);
    XmlFields& Value(std::string_view name, std::uint32_t& field, std::uint32_t omitted);
    XmlFields& Value(std::string_view name, std::int64_t& field, std::int64_t omitted);
    XmlFields& Value(std::string_view name, float& field, float omitted);
    XmlFields& Value(std::string_view name, bool& field, bool omitted);
    XmlFields& Value(std::string_view name, std::string& field, const std::string& omitted);
    XmlFields& Value(std::string_view name, DateTime& field, DateTime omitted);
    XmlFields& Value(std::string_view name, TimeSpan& field, TimeSpan omitted);
    XmlFields& Value(std::string_view name, OptionalText& field, const OptionalText&);
    XmlFields& Value(std::string_view name, std::optional<int>& field, std::optional<int>);
    XmlFields& Value(std::string_view name, std::optional<float>& field, std::optional<float>);
    XmlFields& Value(std::string_view name, std::optional<bool>& field, std::optional<bool>);
    XmlFields& Value(std::string_view name, std::optional<DateTime>& field, std::optional<DateTime>);

    template <NamedEnum E>
    XmlFields& Value(std::string_view name, E& field, E omitted) {
        return Enumerator(name, field, omitted, false);
    }

    template <NamedEnum E>
    XmlFields& Value(std::string_view name, std::optional<E>& field, std::optional<E>) {
        return Enumerator(name, field, false);
    }

    template <NamedEnum E>
    XmlFields& Enumerator(std::string_view name, E& field, E omitted, bool ignoreCase) {
        if (IsReading()) {
            field = ParseEnumXmlAttribute(element, name, ignoreCase, field);
            return *this;
        }
        return EmitAttribute(name, EnumName(field), field == omitted);
    }

    template <NamedEnum E>
    XmlFields& Enumerator(std::string_view name, std::optional<E>& field, bool ignoreCase) {
        if (IsReading()) {
            field = ParseNullableEnumXmlAttribute<E>(element, name, ignoreCase);
            return *this;
        }
        return EmitAttribute(name, field ? OptionalText(EnumName(*field)) : std::nullopt, false);
    }

    XmlFields& Link(std::string_view name, DescriptionLoader& field, DescriptionTest test);
    Ptr<Description> ReadFirstKind(const ElementTable& table, DescriptionTest test) const;

    // These write or show a field, as the pass asks.
    XmlFields& Emit(std::string_view name, std::vector<const Description*> children, const ElementTable* table);
    XmlFields& EmitAttribute(std::string_view name, OptionalText text, bool isDefault);
    XmlFields& EmitChildText(std::string_view name, OptionalText text, bool isDefault);
    XmlFields& EmitSeconds(std::string_view name, double seconds, double defaultSeconds);
    XmlFields& Show(std::string_view name, OptionalText text);

    Mode mode;
    XmlElement element;
    std::vector<Shown>* shown;
};
