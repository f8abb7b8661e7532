/*
 * Keeps the registered classes in two maps that Add fills together: a hashed one for Find and an
 * ordered one for duplicate checks and NameOf. Both are created on first use, so registration may
 * run during static initialisation.
 */
#include "engine/templates/ComponentRegistry.h"

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

auto& Classes() {
    static std::map<std::string, const ComponentClass*, std::less<>> classes;
    return classes;
}

struct NameHash {
    using is_transparent = void;
    // Together with `is_transparent`, lets a string_view be looked up without building a
    // std::string.
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// The same, for finding: every component of every template is found by name.
auto& ClassesByName() {
    static std::unordered_map<std::string, const ComponentClass*, NameHash, std::equal_to<>> classes;
    return classes;
}

}  // namespace

void ComponentRegistry::Add(std::string_view name, const ComponentClass& componentClass) {
    // `emplace` leaves an existing entry alone, so adding the same pair again does nothing, while
    // another class under a taken name throws before the second map changes.
    if (Classes().emplace(name, &componentClass).first->second != &componentClass) {
        throw std::logic_error("two component classes are called " + std::string(name));
    }
    ClassesByName().emplace(name, &componentClass);
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
    const auto found = ClassesByName().find(name);
    return found == ClassesByName().end() ? nullptr : found->second;
}

std::string_view ComponentRegistry::NameOf(const ComponentClass& componentClass) {
    // A class registered under two names gets the alphabetically first.
    for (const auto& [name, registered] : Classes()) {
        if (registered == &componentClass) {
            return name;
        }
    }
    return {};
}
