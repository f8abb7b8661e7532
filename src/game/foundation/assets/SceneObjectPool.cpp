/*
 * Pools copies of a template under an inactive-object holder named after it, and hands them out
 * through the base class's borrow and return steps. New copies are tagged with the pool that made
 * them. The group builds one such pool for each key, all with the same idle limit and the same
 * parent for their holders.
 */
#include "game/foundation/assets/SceneObjectPool.h"

#include "game/foundation/utils/SceneObjectUtils.h"

SceneObjectPool::SceneObjectPool(Template source, SceneObject* attachToParent) : source(source) {
    // A template without a path is named after its source object.
    const std::string& name = source.Path().empty() && source ? source.Source()->Name() : source.Path();
    poolParent = SceneObject::Create("[Pool] " + name, attachToParent);
}

SceneObject* SceneObjectPool::BorrowSceneObject() {
    // Idle objects can be destroyed from outside while they rest. Their empty references must go
    // first, or BorrowObject could pick one and activate null.
    std::erase_if(pooledObjects, [](const Ref<SceneObject>& idle) { return !idle; });
    return BorrowObject();
}

void SceneObjectPool::ReturnSceneObject(SceneObject* object) {
    // The borrower may have moved the object elsewhere. It goes back under the holder first,
    // because ReturnObject destroys it when the pool is full.
    object->SetParent(poolParent);
    ReturnObject(object);
}

void SceneObjectPool::Destroy() {
    ::Destroy(poolParent);
}

Ref<SceneObject> SceneObjectPool::CreateNewObject() {
    SceneObject* object = Utils::SceneObjectUtils::InstantiateSceneObject(source, poolParent);
    if (object) {
        object->GetOrAdd<SceneObjectPoolElement>()->sceneObjectPool = this;
    }
    return object;
}

void SceneObjectPool::DestroyObject(Ref<SceneObject> object) {
    ::Destroy(object);
}

void SceneObjectPool::ActivateObject(Ref<SceneObject> object) {
    object->SetActive(true);
}

void SceneObjectPool::DeactivateObject(Ref<SceneObject> object) {
    object->SetActive(false);
}

namespace Utils {

SceneObjectPoolGroup::SceneObjectPoolGroup(int maxPoolObjects, SceneObject* attachToParent)
    : maxPoolObjects(maxPoolObjects), attachToParent(attachToParent) {}

Ptr<SceneObjectPool> SceneObjectPoolGroup::CreateObjectPool(const SceneObjectPoolKey& key) {
    const Template source = std::visit([](const auto& value) { return Template(value); }, key);
    // The group does not store a null pool, so a key without a template is tried again each time.
    if (!source) {
        return nullptr;
    }
    Ptr<SceneObjectPool> pool = Make<SceneObjectPool>(source, attachToParent);
    pool->SetMaxPoolObjects(maxPoolObjects);
    return pool;
}

}  // namespace Utils
