/*
 * Keeps the game's analytics events as reports and serves it the in-app messages. An incoming
 * event is checked first and stored in a second step, where an installation id that belongs to a
 * known player gives way to the player's id. The seed does the same, once, for events already
 * stored. Messages are kept as reports too, and are served under a name that holds the hash of
 * their content.
 */
#include "backend/services/Analytics.h"

#include <fmt/core.h>

#include <memory>

#include "backend/Handlers.h"
#include "backend/services/Reports.h"
#include "backend/store/Player.h"
#include "engine/base/Digest.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

constexpr const char* kMessageFiles = "inAppMessages";
using HttpStatus::kBadRequest;
using HttpStatus::kNotFound;
using HttpStatus::kTooLarge;
/// An event is a name and a few dozen parameters, a kilobyte or two.
constexpr std::size_t kLongestEvent = std::size_t{64} << 10;
// Sixty-four events of the longest size already fill the 4 MiB, so large events meet that limit
// well before the count of 200.
constexpr ReportsKept kEventsKept = {.most = 200, .bytes = std::size_t{4} << 20};

std::string MessageFile(Store& store) {
    const std::vector<std::string> published = KeptReports(store, kMessageFiles);
    return published.empty() ? R"({"messages":[]})" : published.back();
}

/// The event is read before the writer sees it.
ServiceWork Collect(const HttpRequest& request) {
    // Measured before parsing, so that an oversized body costs no more than this comparison. A
    // body of exactly 65,536 bytes still passes.
    if (request.body.size() > kLongestEvent) {
        return {.answer = JsonResponse(
                    JsonValue::Object({{"error", fmt::format("An event is {} KiB at most", kLongestEvent >> 10)}}),
                    kTooLarge)};
    }
    auto event = std::make_shared<JsonValue>(JsonValue::TryParse(request.body).value_or(JsonValue()));
    if (!event->Has("eventName")) {
        return {.answer = EmptyResponse(kBadRequest)};
    }
    // The event is shared because this work runs after Collect has returned. The request is held
    // by reference only, so it must live until the work is done.
    return {.inStore = [event, &request](Store& store) {
        const std::string analyticsId = (*event)["userID"].AsString();
        if (const std::string kept = AnalyticsIdToKeep(store, analyticsId); kept != analyticsId) {
            event->Set("userID", kept);
            KeepReport(store, kAnalyticsReports, event->ToString(), kEventsKept);
        } else {
            // With the id unchanged, the body is kept exactly as it came instead of being written
            // out anew.
            KeepReport(store, kAnalyticsReports, request.body, kEventsKept);
        }
        return HttpResponse{};
    }};
}

/// Events that an older game kept under its installation id, before the collector stopped keeping them so. Once.
void RenameStoredEvents(Store& store) {
    constexpr const char* kRenamed = "analyticsWithoutInstallations";
    if (store.Get("server", kRenamed).AsBool()) {
        return;
    }
    // The rows are all fetched before the loop, so the updates below don't disturb the reading.
    for (const Store::Row& row : store.Run("SELECT id, body FROM reports WHERE kind = ?", {kAnalyticsReports})) {
        JsonValue event = JsonValue::TryParse(row[1].AsString()).value_or(JsonValue());
        const std::string analyticsId = event["userID"].AsString();
        if (const std::string kept = AnalyticsIdToKeep(store, analyticsId); kept != analyticsId) {
            event.Set("userID", kept);
            const std::string renamed = event.ToString();
            // The size is written together with the body, so that the two columns keep agreeing.
            store.Run("UPDATE reports SET body = ?, bytes = ? WHERE id = ?",
                      {renamed, static_cast<std::int64_t>(renamed.size()), row[0]});
        }
    }
    // Set only after the whole pass, so that a pass cut short by an error is taken up again at a
    // later start.
    store.Put("server", kRenamed, true);
}

// The game can ask for the hash and then for the file by that hash. A newly published message
// changes both, and the name with the old hash is then answered with not found.
HttpResponse ServeMessages(Store& store, const HttpRequest& request) {
    const std::string file = MessageFile(store);
    const std::string hash = ToHex(Sha256(file));
    if (request.url.ends_with("/messages.hash")) {
        return {.body = hash};
    }
    return request.url.ends_with("/messages-" + hash + ".json") ? HttpResponse{.body = file} : EmptyResponse(kNotFound);
}

}  // namespace

// An id that is empty or that no player's installation has comes back unchanged; callers compare
// the result with what they passed to see whether anything needs rewriting.
std::string AnalyticsIdToKeep(Store& store, const std::string& analyticsId) {
    if (analyticsId.empty()) {
        return analyticsId;
    }
    const std::optional<Player> player = Player::FindByInstallation(store, analyticsId);
    return player ? player->Id() : analyticsId;
}

void PublishInAppMessage(Store& store, std::string_view title, std::string_view body) {
    const JsonValue message = JsonValue::Object({{"title", title}, {"body", body}});
    // The file holds this one message alone, and MessageFile serves just the last file kept, so
    // publishing replaces what was served before instead of adding to it.
    KeepReport(store, kMessageFiles, JsonValue::Object({{"messages", JsonValue::Array({message})}}).ToString());
}

void RegisterAnalytics() {
    AddReadingService("POST", "/qb-bouncer", Collect);
    AddService("GET", "/zarvo/prod/v1/", ServeMessages);
    AddSeed(RenameStoredEvents);
}

}  // namespace Backend
