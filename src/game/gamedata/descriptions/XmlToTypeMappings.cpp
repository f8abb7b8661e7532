/*
 * Turns element names into new descriptions, and classes back into names. Add stores each mapping
 * twice: in rows, which keep the order of registration for lookups by type, and in a hash map of
 * factories for lookups by name. Parse builds on Create, and ParseChildren on Parse.
 */
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

#include <stdexcept>

ElementTable::ElementTable() = default;

ElementTable::~ElementTable() = default;

void ElementTable::Add(std::string_view name, const std::type_info& type, DescriptionFactory create) {
    if (IsMapped(name)) {
        throw std::logic_error("The element name \"" + std::string(name) + "\" is mapped twice");
    }
    rows.push_back({std::string(name), &type});
    // The key is a view of the string inside the row, so the row has to be stored first and must
    // not move or change afterwards. A deque's push_back leaves its elements in place; a growing
    // vector would move them and could leave keys dangling.
    factories.emplace(rows.back().name, create);
}

Ptr<Description> ElementTable::Create(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

Ptr<Description> ElementTable::Parse(const XmlElement& element, DescriptionTest test) const {
    Ptr<Description> description = Create(element.Name());
    // The class is tested on the unread object, so an element of the wrong kind is dropped before
    // any of its fields are read.
    if (!description || !test(*description)) {
        return nullptr;
    }
    description->InitializeFromXml(element);
    return description;
}

std::vector<Ptr<Description>> ElementTable::ParseChildren(const XmlElement& element, DescriptionTest test) const {
    std::vector<Ptr<Description>> descriptions;
    for (const XmlElement& child : element.Children()) {
        if (Ptr<Description> description = Parse(child, test)) {
            descriptions.push_back(std::move(description));
        }
    }
    return descriptions;
}

void ElementTable::Write(XmlElement parent, const Description* description) const {
    // The lookup uses the object's dynamic class, so a subclass without a row of its own is not
    // written under its base's name.
    if (const OptionalText name = description ? FindXmlName(typeid(*description)) : std::nullopt) {
        description->AddToXmlElement(parent.AddChild(*name));
    }
}

OptionalText ElementTable::FindXmlName(const std::type_info& type) const {
    for (const Row& row : rows) {
        if (*row.type == type) {
            return row.name;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ElementTable::Names() const {
    std::vector<std::string> names;
    for (const Row& row : rows) {
        names.push_back(row.name);
    }
    return names;
}

std::vector<const std::type_info*> ElementTable::Types() const {
    std::vector<const std::type_info*> types;
    for (const Row& row : rows) {
        types.push_back(row.type);
    }
    return types;
}
