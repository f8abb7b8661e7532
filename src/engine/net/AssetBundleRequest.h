#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Handles.h"

class AssetBundle;
class HttpCall;

/// Fetches an asset bundle through the download cache: a sound copy that is stored under the address is used, and
/// otherwise one is downloaded, checked and stored.
class AssetBundleRequest {
public:
    /// A `crc` of 0 checks nothing.
    AssetBundleRequest(const std::string& url, std::uint32_t crc);

    /// Moves the request on, and says whether it is done.
    bool Poll();
    /// From 0 to 1.
    float Progress() const;

    /// Null until it is done, and after a failure.
    AssetBundle* Bundle() const { return bundle; }
    /// Empty unless it failed.
    const std::string& Error() const { return error; }

private:
    bool Open(std::string_view bytes);

    std::filesystem::path cacheFile;
    std::uint32_t crc;
    Ptr<HttpCall> download;
    Ptr<AssetBundle> bundle;
    std::string error;
};
