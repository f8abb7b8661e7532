#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/templates/Template.h"

class Camera;

/// What the game does with trees of scene objects. A subtree includes its root and skips inactive objects; children
/// are walked whether they are active or not.
namespace Utils::SceneObjectUtils {

/// A copy of a named template or an object, with its local transform; null when there is no such template.
SceneObject* InstantiateSceneObject(const Template& source, SceneObject* parent);
/// The object that copies would be made from, or null.
SceneObject* FindTemplate(const Template& source);
SceneObject* CreateSceneObject(std::string_view name, SceneObject* parent);

/// Makes nothing when the template's root has no T.
template <class T>
T* InstantiateSceneObjectByType(const Template& source, SceneObject* parent) {
    SceneObject* original = FindTemplate(source);
    return original && original->Get<T>() ? InstantiateSceneObject(source, parent)->Get<T>() : nullptr;
}

/// A pooled object goes back to its pool; any other is destroyed when the frame ends.
void SceneObjectPoolAwareDestroy(SceneObject* object);
void DestroyAllChildren(SceneObject* object);
void DestroyAllChildrenImmediate(SceneObject* object);
void DeactivateAndDestroyAllChildren(SceneObject* object);

void AttachSceneObjectToParent(SceneObject* object, SceneObject* parent, bool retainLocalValues);
void AssignTransform(SceneObject* destination, const SceneObject* source, bool reparent);
void ResetTransform(SceneObject* object);
/// Lays the objects out in a row around the centre, by their local positions.
void PositionInGrid(const std::vector<SceneObject*>& objects, Vec3 center, float spacingX, float spacingY,
                    float spacingZ);
std::vector<Vec3> GetPositionVectors(const std::vector<SceneObject*>& objects);
std::vector<Vec3> GetPositionVectors(const std::vector<Component*>& components);

/// The point that the other layer's camera shows at the same place on the screen.
Vec3 GetPositionOnLayer(const SceneObject* object, int toLayer);
Vec3 GetPositionOnLayer(Vec3 position, int fromLayer, int toLayer);
Vec3 TranslatePositionFromCameraToCamera(Vec3 position, const Camera* fromCamera, const Camera* toCamera);

void SetLayerRecursively(SceneObject* object, int layer);
/// Whether some camera draws the object or, when it has nothing to draw itself, one of its children.
bool IsVisible(const SceneObject* object);
void SetVisible(SceneObject* object, bool visible);
void SetCollidersEnable(SceneObject* object, bool enabled);
void SetChildrenActive(SceneObject* object, bool state, const std::vector<std::string>& skipNames = {});

/// Springs the object up from half its size.
void Bounce(SceneObject* object);
Task WaitForAnimationsToFinish(Ref<SceneObject> object);
/// Calls the action once the game clock reaches the date, as a task of the behaviour.
TaskHandle WaitAndCallFunction(Component* behaviour, std::function<void()> action, DateTime endDate);

/// Looks at the children first, then below each of them in turn.
SceneObject* FindChildWithName(const SceneObject* object, std::string_view name);
/// Neither of these looks below a match. A depth of 0 means the children only.
std::vector<SceneObject*> FindChildrenWithName(const SceneObject* object, std::string_view name, int depth);
std::vector<SceneObject*> FindChildrenWithTag(const SceneObject* object, std::string_view tag);

template <class T>
T* FindComponentInParent(const SceneObject* object) {
    return object->Parent() ? object->Parent()->GetInParents<T>() : nullptr;
}

template <class T>
T* FindComponentInSelfAndParent(const SceneObject* object) {
    return object->GetInParents<T>();
}

template <class T>
T* FindComponentInSelfAndChildren(const SceneObject* object) {
    return object->GetInChildren<T>();
}

/// The object's own come first, and then again with those of the subtree.
template <class T>
std::vector<T*> FindComponentsInSelfAndChildren(const SceneObject* object) {
    std::vector<T*> found = object->GetAll<T>();
    const std::vector<T*> below = object->GetAllInChildren<T>();
    found.insert(found.end(), below.begin(), below.end());
    return found;
}

template <class T>
std::vector<T*> FindComponentsInChildren(const SceneObject* object, int depth) {
    std::vector<T*> found;
    for (const SceneObject* child : object->ChildList()) {
        const std::vector<T*> own = child->GetAll<T>();
        found.insert(found.end(), own.begin(), own.end());
        if (depth > 0) {
            const std::vector<T*> below = FindComponentsInChildren<T>(child, depth - 1);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

}  // namespace Utils::SceneObjectUtils
