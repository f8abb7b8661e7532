#pragma once

#include <string>
#include <variant>

#include "engine/templates/Template.h"
#include "game/foundation/assets/ObjectPool.h"

/// Reusable copies of one template, which rest under a holder object of the pool's own.
class SceneObjectPool : public Utils::ObjectPool<Ref<SceneObject>> {
public:
    SceneObjectPool(Template source, SceneObject* attachToParent);

    /// Null when the template does not exist.
    SceneObject* BorrowSceneObject();
    void ReturnSceneObject(SceneObject* object);
    /// Destroys the holder and all that is under it.
    void Destroy() override;

protected:
    Ref<SceneObject> CreateNewObject() override;
    void DestroyObject(Ref<SceneObject> object) override;
    void ActivateObject(Ref<SceneObject> object) override;
    void DeactivateObject(Ref<SceneObject> object) override;

private:
    Template source;
    Ref<SceneObject> poolParent;
};

/// Tells which pool made its object.
class SceneObjectPoolElement : public Component {
public:
    Ref<SceneObjectPool> sceneObjectPool;
};

namespace Utils {

/// A template's name, or the object to copy.
using SceneObjectPoolKey = std::variant<std::string, SceneObject*>;

/// A pool for each template.
class SceneObjectPoolGroup : public ObjectPoolGroup<SceneObjectPoolKey, SceneObjectPool, Ref<SceneObject>> {
public:
    SceneObjectPoolGroup(int maxPoolObjects, SceneObject* attachToParent);

    SceneObject* BorrowSceneObject(const SceneObjectPoolKey& key) { return BorrowObject(key); }

protected:
    Ptr<SceneObjectPool> CreateObjectPool(const SceneObjectPoolKey& key) override;

private:
    int maxPoolObjects;
    Ref<SceneObject> attachToParent;
};

}  // namespace Utils
