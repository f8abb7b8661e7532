/*
 * Reads the list of downloadable bundles from the game data and answers questions about it. Find
 * looks the list up by its fixed id, and DeclareFields maps it to XML, with one assetBundle child
 * for each bundle. The loader takes the entries for its platform and builds each download name
 * from the entry's name, platform and version.
 */
#include "game/foundation/assets/AssetBundlesDescription.h"

#include <fmt/core.h>

#include "engine/templates/AssetBundle.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

AssetBundleDescription::AssetBundleDescription(std::string name, std::uint32_t crc, AssetBundlePlatform platform,
                                               int version, std::int64_t bytes)
    : crc(crc), platform(platform), version(version), bytes(bytes) {
    Description::SetName(std::move(name));
}

void AssetBundleDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("crc", crc);
    fields.Attribute("platform", platform);
    fields.Attribute("version", version);
    fields.Attribute("bytes", bytes);
}

std::string AssetBundleDescription::GetAssetBundleFileName() const {
    // Platform and version are part of the name, so a new version is a different file from the one
    // before it.
    return fmt::format("{}_{}_{}{}", Name(), EnumName(platform), version, AssetBundle::kExtension);
}

Ptr<AssetBundlesDescription> AssetBundlesDescription::Find() {
    return DescriptionDatabase::FindDescription<AssetBundlesDescription>(ZarvoConstants::ASSET_BUNDLE_ITEM_ID);
}

void AssetBundlesDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("assetBundle", assetBundles);
}

std::vector<Ptr<AssetBundleDescription>> AssetBundlesDescription::GetAssetBundleDescriptionsForCurrentPlatform() const {
    std::vector<Ptr<AssetBundleDescription>> current = assetBundles;
    // Filters the copy; the list itself keeps the entries of both platforms.
    std::erase_if(current, [](const AssetBundleDescription* bundle) { return !bundle->IsCurrentPlatform(); });
    return current;
}

// The first entry with this name and platform decides. If it has version 3, an equal crc gives 3
// again, since the content is unchanged, and another crc gives 4. A bundle that is not listed
// starts at 1.
int AssetBundlesDescription::GetNextAssetBundleVersion(std::string_view bundleName, std::uint32_t crc,
                                                       AssetBundlePlatform platform) const {
    for (const AssetBundleDescription* bundle : assetBundles) {
        if (bundle->Name() == bundleName && bundle->platform == platform) {
            return bundle->crc == crc ? bundle->version : bundle->version + 1;
        }
    }
    return 1;
}
