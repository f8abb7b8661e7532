/*
 * Caches the sources of built-in templates by name and makes copies of them. GetSceneObject asks
 * the cache first and Templates::Load second, and InstantiateSceneObject copies what it returns.
 */
#include "game/foundation/assets/SceneObjectDatabase.h"

#include "engine/base/PerRun.h"
#include "engine/templates/Template.h"

SceneObjectDatabase* SceneObjectDatabase::Instance() {
    return &PerRun<SceneObjectDatabase>();
}

SceneObject* SceneObjectDatabase::GetSceneObject(std::string_view name) {
    if (SceneObject* cached = FindCached(name)) {
        return cached;
    }
    SceneObject* loaded = Templates::Load(name);
    // A null result is not stored, so a missing template is looked for again at the next call.
    AddSceneObject(name, loaded);
    return loaded;
}

SceneObject* SceneObjectDatabase::InstantiateSceneObject(std::string_view name, SceneObject* parent) {
    SceneObject* source = GetSceneObject(name);
    return source ? Instantiate(source, parent) : nullptr;
}

bool SceneObjectDatabase::IsSceneObjectCached(std::string_view name) const {
    return FindCached(name) != nullptr;
}

void SceneObjectDatabase::AddSceneObject(std::string_view name, SceneObject* source) {
    if (source && !IsSceneObjectCached(name)) {
        // An entry whose object has been destroyed counts as not cached. Assigning replaces it,
        // where try_emplace would keep the dead reference.
        cachedSceneObjects[std::string(name)] = source;
    }
}

void SceneObjectDatabase::UnloadSceneObject(std::string_view name) {
    cachedSceneObjects.erase(std::string(name));
}

void SceneObjectDatabase::UnloadAll() {
    cachedSceneObjects.clear();
    // Templates has to let go as well, not just this cache.
    Templates::UnloadAll();
}

SceneObject* SceneObjectDatabase::FindCached(std::string_view name) const {
    const auto found = cachedSceneObjects.find(name);
    return found == cachedSceneObjects.end() ? nullptr : found->second.Get();
}
