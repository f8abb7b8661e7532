#include "backend/services/Reports.h"

#include <fmt/core.h>

#include "backend/Handlers.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

using HttpStatus::kTooLarge;

/// What a service keeps of each of its reports, and the longest that it takes.
struct Sink {
    const char* kind;
    std::size_t longest;
    ReportsKept kept;
    /// As its refusal names one.
    const char* what;
};

/// A log record is a line of text and a few of the device's names, a kilobyte or so.
constexpr Sink kLogs = {.kind = "log",
                        .longest = std::size_t{64} << 10,
                        .kept = {.most = 200, .bytes = std::size_t{2} << 20},
                        .what = "A log record"};
/// A crash log carries the player's save, the whole town, which the listener takes up to 4 MiB of: a few of the
/// largest, or the newest two hundred of those that a town usually makes.
constexpr Sink kCrashes = {.kind = "crash",
                           .longest = std::size_t{4} << 20,
                           .kept = {.most = 200, .bytes = std::size_t{32} << 20},
                           .what = "A crash log"};

ServiceReader Read(const Sink& sink) {
    return [&sink](const HttpRequest& request) {
        if (request.body.size() > sink.longest) {
            return ServiceWork{
                .answer = JsonResponse(
                    JsonValue::Object({{"response", "error"},
                                       {"error", fmt::format("{} is {} KiB at most", sink.what, sink.longest >> 10)}}),
                    kTooLarge)};
        }
        return ServiceWork{.inStore = [&sink, &request](Store& store) {
            KeepReport(store, sink.kind, request.body, sink.kept);
            return JsonResponse(JsonValue::Object({{"response", "ok"}}));
        }};
    };
}

}  // namespace

void KeepReport(Store& store, std::string_view kind, std::string_view body, ReportsKept kept) {
    store.Run("INSERT INTO reports (kind, body, bytes) VALUES (?, ?, ?)",
              {kind, body, static_cast<std::int64_t>(body.size())});
    // Newest first, from the index alone, so that the bodies are not read.
    store.Run(
        "DELETE FROM reports WHERE kind = ?1 AND id <= (SELECT coalesce(max(id), 0) FROM ("
        "SELECT id, row_number() OVER newest AS place, sum(coalesce(bytes, 0)) OVER newest AS together "
        "FROM reports WHERE kind = ?1 WINDOW newest AS (ORDER BY id DESC)) WHERE place > ?2 OR together > ?3)",
        {kind, static_cast<std::int64_t>(kept.most), static_cast<std::int64_t>(kept.bytes)});
}

std::vector<std::string> KeptReports(Store& store, std::string_view kind) {
    std::vector<std::string> reports;
    for (const Store::Row& row : store.Run("SELECT body FROM reports WHERE kind = ? ORDER BY id", {kind})) {
        reports.push_back(row[0].AsString());
    }
    return reports;
}

std::size_t ReportBytes(Store& store, std::string_view kind) {
    return static_cast<std::size_t>(
        store.One("SELECT coalesce(sum(bytes), 0) FROM reports WHERE kind = ?", {kind}).AsInt64());
}

void RegisterReports() {
    AddReadingService("POST", "/inputs/", Read(kLogs));
    AddReadingService("POST", "/upload", Read(kCrashes));
}

}  // namespace Backend
