#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The element names by which templates ask for components.
namespace ComponentRegistry {

void Add(std::string_view name, const ComponentClass& componentClass);
const ComponentClass* Find(std::string_view name);
/// Empty for a class that was never registered.
std::string_view NameOf(const ComponentClass& componentClass);

}  // namespace ComponentRegistry

template <class T>
void RegisterComponent(std::string_view name) {
    ComponentRegistry::Add(name, ComponentClassOf<T>());
}
