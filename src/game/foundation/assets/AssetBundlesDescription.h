#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/gamedata/descriptions/Description.h"

NAMED_ENUM(AssetBundlePlatform, ios, android);

/// One version of one downloadable bundle.
class AssetBundleDescription : public Description {
public:
    AssetBundleDescription() = default;
    AssetBundleDescription(std::string name, std::uint32_t crc, AssetBundlePlatform platform, int version,
                           std::int64_t bytes);

    void DeclareFields(XmlFields& fields) override;

    /// "decor_android_3.bundle".
    std::string GetAssetBundleFileName() const;
    /// Every build of the game takes the Android bundles.
    bool IsCurrentPlatform() const { return platform == AssetBundlePlatform::android; }

    /// 0 checks nothing.
    std::uint32_t crc = 0;
    AssetBundlePlatform platform = AssetBundlePlatform::ios;
    int version = 0;
    /// Only weighs the progress.
    std::int64_t bytes = 0;
};

/// The bundles that must be there before the world is shown.
class AssetBundlesDescription : public Description {
public:
    /// The game data's one list. Throws when followed if there is none.
    static Ptr<AssetBundlesDescription> Find();

    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<AssetBundleDescription>> GetAssetBundleDescriptionsForCurrentPlatform() const;
    /// The version that a new build of the bundle gets.
    int GetNextAssetBundleVersion(std::string_view bundleName, std::uint32_t crc, AssetBundlePlatform platform) const;

    std::vector<Ptr<AssetBundleDescription>> assetBundles;
};
