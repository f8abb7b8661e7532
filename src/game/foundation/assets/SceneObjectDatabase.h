#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Handles.h"

class SceneObject;

/// The built-in templates by name, each read once.
class SceneObjectDatabase {
public:
    static SceneObjectDatabase* Instance();

    /// The template's source, which must not be changed; null when there is none.
    SceneObject* GetSceneObject(std::string_view name);
    SceneObject* InstantiateSceneObject(std::string_view name, SceneObject* parent = nullptr);

    bool IsSceneObjectCached(std::string_view name) const;
    /// A template that is already cached under the name stays.
    void AddSceneObject(std::string_view name, SceneObject* source);
    void UnloadSceneObject(std::string_view name);
    void UnloadAll();

private:
    SceneObject* FindCached(std::string_view name) const;

    std::map<std::string, Ref<SceneObject>, std::less<>> cachedSceneObjects;
};
