#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"

class FigurePart;

namespace SceneObjectUtilsInc {

/// The object of every collider that the ray hits, nearest first.
std::vector<SceneObject*> FindAlongRay(const Ray& ray);
/// Where the ray first hits one of these objects.
std::optional<Vec3> FindAlongRay(const Ray& ray, const std::vector<SceneObject*>& searchFor);
std::optional<Vec3> FindAlongRay(const Ray& ray, SceneObject* searchFor);

/// Gives the target the source's shapes, on its own bones of the same names.
void ReplaceSkinnedMesh(const FigurePart* source, FigurePart* target);

/// The T beside each of the components that has one.
template <class T, class List>
std::vector<T*> FindComponentsInList(const List& components) {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* beside = component->Object()->template Get<T>()) {
            found.push_back(beside);
        }
    }
    return found;
}

template <class WidgetKind>
void TintChildrenWidgetGray(SceneObject* object, float intensity) {
    for (WidgetKind* widget : object->GetAllInChildren<WidgetKind>()) {
        widget->SetColor(Color{intensity, intensity, intensity, 1});
    }
}

}  // namespace SceneObjectUtilsInc

/// Searches below the first Via of a subtree. Both take a null object.
namespace SceneObjectExtension {

template <class Via, class T>
T* GetComponentInChildrenVia(const SceneObject* object) {
    const Via* via = object ? object->GetInChildren<Via>() : nullptr;
    return via ? via->Object()->template GetInChildren<T>() : nullptr;
}

template <class Via, class T>
std::vector<T*> GetComponentsInChildrenVia(const SceneObject* object) {
    const Via* via = object ? object->GetInChildren<Via>() : nullptr;
    return via ? via->Object()->template GetAllInChildren<T>() : std::vector<T*>();
}

}  // namespace SceneObjectExtension

namespace BehaviourExtensions {

void SetAllChildrenColliders(Component* behaviour, bool active);

}  // namespace BehaviourExtensions
