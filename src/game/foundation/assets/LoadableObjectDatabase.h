/*
 * Keeps one map from name to asset for each asset type and fills it on demand: GetObject looks in
 * the map first and calls T::Load only on a miss. AddObject lets a caller supply an asset
 * beforehand, and the unload methods release entries so that the next GetObject loads them again.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/MotionController.h"
#include "engine/audio/Sound.h"
#include "engine/base/PerRun.h"

/// The built-in assets of one kind by name, each loaded once.
template <class T>
class LoadableObjectDatabase {
public:
    static LoadableObjectDatabase* Instance() { return &PerRun<LoadableObjectDatabase>(); }

    /// Null when there is none.
    T* GetObject(std::string_view name) {
        if (const auto found = cachedObjects.find(name); found != cachedObjects.end()) {
            return found->second;
        }
        T* loaded = T::Load(name);
        // AddObject drops null, so a failed load is not remembered and the next call tries again.
        AddObject(name, loaded);
        return loaded;
    }

    bool IsObjectCached(std::string_view name) const { return cachedObjects.contains(name); }

    /// An asset that is already cached under the name stays.
    void AddObject(std::string_view name, T* asset) {
        if (asset) {
            cachedObjects.try_emplace(std::string(name), asset);
        }
    }

    void UnloadObject(std::string_view name) {
        if (const auto found = cachedObjects.find(name); found != cachedObjects.end()) {
            // The asset is unloaded before the erase, which destroys the entry that found points
            // to.
            Unload(*found->second);
            cachedObjects.erase(found);
        }
    }

    void UnloadAll() {
        for (const auto& [name, asset] : cachedObjects) {
            Unload(*asset);
        }
        cachedObjects.clear();
    }

private:
    static void Unload(T& asset) {
        // A type without an Unload method still compiles here; its assets are just dropped from
        // the map.
        if constexpr (requires { asset.Unload(); }) {
            asset.Unload();
        }
    }

    // std::less<> lets find and contains take a string_view without building a std::string.
    std::map<std::string, Ptr<T>, std::less<>> cachedObjects;
};

using AnimationControllerDatabase = LoadableObjectDatabase<MotionController>;
using AudioClipDatabase = LoadableObjectDatabase<Sound>;
