/*
 * Takes an asset bundle from the cache file when that opens, and otherwise from an HTTP call that
 * the constructor starts. Poll has to be called until it returns true; it takes the finished call
 * and stores the body only once Open has accepted it. The file's name depends on the address
 * alone, so a copy with another checksum is replaced after a good download.
 */
#include "engine/net/AssetBundleRequest.h"

#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "engine/templates/AssetBundle.h"

namespace {

constexpr double kTimeoutSeconds = 300;

}  // namespace

AssetBundleRequest::AssetBundleRequest(const std::string& url, std::uint32_t crc)
    : cacheFile(Files::DataFolder() / "bundles" / ToHex(Sha1(url))), crc(crc) {
    if (const std::optional<std::string> stored = Files::Read(cacheFile); stored && Open(*stored)) {
        return;
    }
    // The stored copy may have left its message here, which would pass for a failed download.
    error.clear();
    HttpRequest request = HttpRequest::Get(url);
    request.timeoutSeconds = kTimeoutSeconds;
    download = Http::Send(std::move(request));
}

bool AssetBundleRequest::Poll() {
    if (!download || !download->IsDone()) {
        return !download;
    }
    const Ptr<HttpCall> finished = std::exchange(download, nullptr);
    if (!finished->Succeeded()) {
        error = finished->Error();
    } else if (Open(finished->Body())) {
        Files::Write(cacheFile, finished->Body());
    }
    return true;
}

float AssetBundleRequest::Progress() const {
    return download ? download->Progress() : 1;
}

bool AssetBundleRequest::Open(std::string_view bytes) {
    if (crc != 0 && Crc32(bytes) != crc) {
        error = "The asset bundle does not match its checksum";
        return false;
    }
    try {
        bundle = Make<AssetBundle>(bytes);
        return true;
    } catch (const DataError& problem) {
        error = problem.what();
        return false;
    }
}
