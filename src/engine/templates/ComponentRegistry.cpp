#include "engine/templates/ComponentRegistry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

auto& Classes() {
    static std::map<std::string, const ComponentClass*, std::less<>> classes;
    return classes;
}

}  // namespace

void ComponentRegistry::Add(std::string_view name, const ComponentClass& componentClass) {
    if (Classes().emplace(name, &componentClass).first->second != &componentClass) {
        throw std::logic_error("two component classes are called " + std::string(name));
    }
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

std::string_view ComponentRegistry::NameOf(const ComponentClass& componentClass) {
    for (const auto& [name, registered] : Classes()) {
        if (registered == &componentClass) {
            return name;
        }
    }
    return {};
}
