#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// The rows of an element table, whatever its family.
class ElementTable {
public:
    // Out of line: every family's table is a static of a template, made in each file that uses the family.
    ElementTable();
    ~ElementTable();

    /// Throws a std::logic_error when the name is taken.
    void Add(std::string_view name, const std::type_info& type, DescriptionFactory create);

    bool IsMapped(std::string_view name) const { return factories.contains(name); }
    /// Unread; null for an unknown name.
    Ptr<Description> Create(std::string_view name) const;
    /// Read from the element; null for no element, an unknown name, or a class that fails `test`.
    Ptr<Description> Parse(const XmlElement& element, DescriptionTest test) const;
    /// Parse for each child, in order, without the nulls.
    std::vector<Ptr<Description>> ParseChildren(const XmlElement& element, DescriptionTest test) const;
    /// Appends the description to `parent` under its name, if its class has one.
    void Write(XmlElement parent, const Description* description) const;

    /// The first name of exactly this class.
    OptionalText FindXmlName(const std::type_info& type) const;
    std::vector<std::string> Names() const;
    std::vector<const std::type_info*> Types() const;

private:
    struct Row {
        std::string name;
        const std::type_info* type;
    };

    std::deque<Row> rows;
    std::unordered_map<std::string_view, DescriptionFactory> factories;
};

/// Chooses the class of a T by the name of its element. A family names its table once, and each feature adds its kinds
/// from its Register function:
///
///     using CostXmlToTypeMappings = DescriptionXmlToTypeMappings<CostDescription>;
///     CostXmlToTypeMappings::AddMapping<CoinCostDescription>("coin");
///
/// `Tag` tells two tables of the same T apart.
template <class T, class Tag = T>
class DescriptionXmlToTypeMappings {
public:
    static ElementTable& Instance() {
        static ElementTable table;
        return table;
    }

    template <class Kind>
    static void AddMapping(std::string_view name) {
        static_assert(std::is_base_of_v<T, Kind>);
        Instance().Add(name, typeid(Kind), MakeDescription<Kind>);
    }

    static bool IsMapped(std::string_view name) { return Instance().IsMapped(name); }
    static OptionalText FindXmlName(const std::type_info& type) { return Instance().FindXmlName(type); }
    static OptionalText FindXmlName(const Description& description) { return FindXmlName(typeid(description)); }
    static std::vector<const std::type_info*> GetMappingTypes() { return Instance().Types(); }

    /// Unread; null for an unknown name.
    static Ptr<T> CreateDescriptionInstanceFromXmlName(std::string_view name) {
        return CreateInstanceFromXmlName<T>(name);
    }

    /// Null also when the name's class is no Kind.
    template <class Kind>
    static Ptr<Kind> CreateInstanceFromXmlName(std::string_view name) {
        return As<Kind>(Instance().Create(name));
    }

    /// Reads the element as the class that its name stands for; null when that is no Kind.
    template <class Kind = T>
    static Ptr<Kind> ParseXmlElement(const XmlElement& element) {
        return As<Kind>(Instance().Parse(element, IsDescriptionOf<Kind>));
    }

    /// Skips the children of unknown names.
    template <class Kind = T>
    static std::vector<Ptr<Kind>> ParseChildXmlElements(const XmlElement& element) {
        return DescriptionsOf<Kind>(Instance().ParseChildren(element, IsDescriptionOf<Kind>));
    }
};

/// The global table: the top-level records of a document, and the kinds of requirement.
using XmlToTypeMappings = DescriptionXmlToTypeMappings<Description>;
