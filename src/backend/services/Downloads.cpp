/*
 * Answers GET requests for plain files: a path is looked up first among the bytes in the downloads
 * table, then among the backend assets on disk, and is not found when neither has it. Publish
 * writes the rows that Download reads, so stored content takes the place of a file without
 * touching the disk. A balance file goes the same way, with its version kept beside it.
 */
#include "backend/services/Downloads.h"

#include <fmt/core.h>

#include "backend/Handlers.h"
#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

using HttpStatus::kNotFound;

/// Only what a browser is sent to needs one: the game knows what it asked for.
std::vector<HttpHeader> TypeOf(std::string_view path) {
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {{".html", "text/html; charset=utf-8"},
                                                                        {".css", "text/css; charset=utf-8"}};
    for (const auto& [extension, type] : kTypes) {
        if (path.ends_with(extension)) {
            return {{"Content-Type", std::string(type)}};
        }
    }
    return {};
}

HttpResponse Download(Store& store, const HttpRequest& request) {
    // The query is cut off before decoding, so an encoded "%3F" stays part of the path.
    const std::string path = UrlDecode(request.url.substr(0, request.url.find('?')));
    OptionalText bytes = store.One("SELECT bytes FROM downloads WHERE path = ?", {path}).AsOptionalString();
    if (const auto file = Files::Inside(Files::AssetsFolder() / "backend", path.substr(1)); file && !bytes) {
        bytes = Files::Read(*file);
    }
    if (!bytes) {
        return EmptyResponse(kNotFound);
    }
    return {.headers = TypeOf(path), .body = std::move(*bytes)};
}

}  // namespace

void Publish(Store& store, std::string_view path, std::string_view bytes) {
    store.Run("REPLACE INTO downloads VALUES (?, ?)", {path, bytes});
}

// Version 7 goes to "/cms/zarvo_balance_7.bytes", so a file of another version keeps its own path.
void PublishBalance(Store& store, int version, std::string_view balanceFile) {
    Publish(store, fmt::format("/cms/zarvo_balance_{}.bytes", version), CompressBzip2(balanceFile));
    store.Put("server", "balanceVersion", version);
}

int PublishedBalanceVersion(Store& store) {
    return store.Get("server", "balanceVersion").AsInt();
}

void RegisterDownloads() {
    AddService("GET", "/", Download);
}

}  // namespace Backend
