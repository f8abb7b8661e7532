#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/gamedata/descriptions/DescriptionDatabase.h"

namespace MovieStudio {

/// Marks an int field of a staged thing as the id of a description of one class, so that the author's inspector
/// offers the ids of that class alone, and can tell a typed id that names none of them.
class DescriptionAttribute {
public:
    template <class T>
    static DescriptionAttribute Of() {
        return DescriptionAttribute(typeid(T), &IdsOf<T>, &IsIdOf<T>);
    }

    /// The class of the descriptions whose ids the field holds.
    const std::type_info& descriptionType() const { return *type; }
    /// The ids of that class, in the order the game data lists them.
    std::vector<int> Choices() const { return choices(); }
    bool Accepts(int id) const { return accepts(id); }

private:
    DescriptionAttribute(const std::type_info& type, std::vector<int> (*choices)(), bool (*accepts)(int))
        : type(&type), choices(choices), accepts(accepts) {}

    template <class T>
    static std::vector<int> IdsOf() {
        std::vector<int> ids;
        for (const Ptr<T>& description : DescriptionDatabase::FindDescriptions<T>()) {
            ids.push_back(description->id);
        }
        return ids;
    }

    template <class T>
    static bool IsIdOf(int id) {
        return DescriptionDatabase::FindDescription<T>(id) != nullptr;
    }

    const std::type_info* type;
    std::vector<int> (*choices)();
    bool (*accepts)(int);
};

/// A staged thing whose fields hold descriptions' ids: each names its own.
class IDescriptionFields {
public:
    virtual ~IDescriptionFields() = default;
    /// None for a field that holds no description's id.
    virtual std::optional<DescriptionAttribute> DescriptionAttributeOf(std::string_view field) const = 0;
};

}  // namespace MovieStudio
