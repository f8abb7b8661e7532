#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The managers that live on the ground's object. Their order is fixed, since each may look up the earlier ones while
/// it is created; a feature fills its places from its Register function.
namespace GroundManagers {

/// Throws a std::logic_error for a name that has no place in the order.
void Fill(std::string_view name, const ComponentClass& managerClass);
void AddAllTo(SceneObject& ground);

}  // namespace GroundManagers

template <class T>
void RegisterGroundManager(std::string_view name) {
    GroundManagers::Fill(name, ComponentClassOf<T>());
}
