#pragma once

#include <string_view>

class AssetBundle;
class SceneObject;

/// The downloaded asset bundles by name. They stay for as long as the application runs.
namespace AssetBundleDatabase {

/// Throws std::invalid_argument when the name is taken.
void AddAssetBundle(std::string_view name, AssetBundle* bundle);
bool ContainsAssetBundle(std::string_view name);

// Each of these gives a template's source, or null.
SceneObject* LoadAssetFromCache(std::string_view bundleName, std::string_view assetName);
SceneObject* LoadAsset(std::string_view bundleName, std::string_view assetName);
/// The path begins with the bundle's name: "decor/Gazebo.xml".
SceneObject* LoadAsset(std::string_view path);

/// A copy of a bundle's template, or else of the built-in one of that name; null when there is neither.
SceneObject* InstantiateSceneObject(std::string_view name, SceneObject* parent = nullptr);

}  // namespace AssetBundleDatabase
