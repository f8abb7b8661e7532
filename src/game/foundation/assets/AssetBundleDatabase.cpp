/*
 * Keeps the registered asset bundles by name and loads scene object templates from them,
 * remembering what it has loaded. A request looks in the cache first, then in the bundle, and
 * instantiation falls back to SceneObjectDatabase when no bundle yields the template. All
 * functions share one LoadedBundles through PerRun, and a bundle must be added before its assets
 * can be found.
 */
#include "game/foundation/assets/AssetBundleDatabase.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/base/PerRun.h"
#include "engine/templates/AssetBundle.h"
#include "engine/templates/Template.h"
#include "game/foundation/assets/SceneObjectDatabase.h"

namespace AssetBundleDatabase {
namespace {

// The transparent comparator lets find and contains take a string_view without building a
// std::string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct LoadedBundles {
    ByName<Ptr<AssetBundle>> assetBundles;
    /// An entry goes empty when the engine unloads its template.
    ByName<ByName<Ref<SceneObject>>> cachedAssets;
};

}  // namespace

// The bundle must not be null. A duplicate name throws before Mount, so the first bundle stays
// registered and the second is never mounted.
void AddAssetBundle(std::string_view name, AssetBundle* bundle) {
    if (!PerRun<LoadedBundles>().assetBundles.emplace(name, bundle).second) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", name));
    }
    bundle->Mount(name);
}

bool ContainsAssetBundle(std::string_view name) {
    return PerRun<LoadedBundles>().assetBundles.contains(name);
}

// Null covers an unknown bundle, an asset not loaded yet and an entry that has gone empty;
// LoadAsset treats all three as a miss.
SceneObject* LoadAssetFromCache(std::string_view bundleName, std::string_view assetName) {
    const auto& cachedAssets = PerRun<LoadedBundles>().cachedAssets;
    const auto assets = cachedAssets.find(bundleName);
    if (assets == cachedAssets.end()) {
        return nullptr;
    }
    const auto asset = assets->second.find(assetName);
    return asset != assets->second.end() && asset->second ? asset->second.Get() : nullptr;
}

SceneObject* LoadAsset(std::string_view bundleName, std::string_view assetName) {
    if (SceneObject* cached = LoadAssetFromCache(bundleName, assetName)) {
        return cached;
    }
    LoadedBundles& loaded = PerRun<LoadedBundles>();
    const auto bundle = loaded.assetBundles.find(bundleName);
    SceneObject* asset = bundle != loaded.assetBundles.end() ? bundle->second->LoadTemplate(assetName) : nullptr;
    if (asset) {
        // Only successes are stored, so a failed load is tried again next time, and an emptied
        // entry is overwritten here.
        loaded.cachedAssets[bundle->first][std::string(assetName)] = asset;
    }
    return asset;
}

SceneObject* LoadAsset(std::string_view path) {
    // Splits at the first slash only: "a/b/c" asks bundle "a" for "b/c".
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? nullptr : LoadAsset(path.substr(0, slash), path.substr(slash + 1));
}

SceneObject* InstantiateSceneObject(std::string_view name, SceneObject* parent) {
    // The extension is added for the bundle lookup only; the fallback gets the bare name.
    if (SceneObject* source = LoadAsset(fmt::format("{}{}", name, AssetBundle::kTemplateExtension))) {
        return Instantiate(source, parent);
    }
    return SceneObjectDatabase::Instance()->InstantiateSceneObject(name, parent);
}

}  // namespace AssetBundleDatabase
