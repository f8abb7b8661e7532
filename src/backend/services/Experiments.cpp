#include "backend/services/Experiments.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>

#include "backend/Handlers.h"
#include "backend/functions/platforms/Newcomers.h"
#include "backend/services/Analytics.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

constexpr const char* kVariantsByExperiment = "experiments";
constexpr const char* kSegmentsByAnalyticsId = "segments";
constexpr const char* kAttributesByAnalyticsId = "userAttributes";
using HttpStatus::kBadRequest;
using HttpStatus::kOk;
using HttpStatus::kTooLarge;
using HttpStatus::kTooMany;
/// A question is an id and a player's attributes.
constexpr std::size_t kLongestBody = std::size_t{32} << 10;
/// The game's analytics id is a GUID, or its player's user id; an older game's was its installation id.
constexpr std::size_t kLongestAnalyticsId = 64;
/// What the service keeps of a player, as the dashboard's segments read it: a few dozen short attributes.
constexpr std::size_t kMostAttributes = 50;
constexpr std::size_t kLongestAttributeName = 64;
constexpr std::size_t kLongestAttributeText = 256;

using Operation = JsonValue (*)(Store&, const std::string& analyticsId, const JsonValue& request);

JsonValue SelectSegments(Store& store, const std::string& analyticsId, const JsonValue& /*request*/) {
    const JsonValue earlier = store.Get(kSegmentsByAnalyticsId, analyticsId);
    JsonValue chosen = JsonValue::Object();
    JsonValue segments = JsonValue::Array();
    for (const auto& [experiment, variants] : store.List(kVariantsByExperiment)) {
        const std::vector<JsonValue>& offered = variants.Items();
        if (offered.empty()) {
            continue;
        }
        const bool keepsVariant = std::ranges::count(offered, earlier[experiment]) > 0;
        const JsonValue& variant =
            keepsVariant ? earlier[experiment] : offered[Crc32(Sha1(analyticsId + experiment)) % offered.size()];
        chosen.Set(experiment, variant);
        segments.Add(JsonValue::Object({{"experiment", experiment}, {"variant", variant}}));
    }
    if (chosen != earlier) {
        store.Put(kSegmentsByAnalyticsId, analyticsId, chosen);
    }
    return JsonValue::Object({{"segments", std::move(segments)}});
}

JsonValue UpdateAttributes(Store& store, const std::string& analyticsId, const JsonValue& request) {
    store.Put(kAttributesByAnalyticsId, analyticsId, request["attributes"]);
    return JsonValue::Object();
}

/// What an older game's id kept, before the service stopped keeping it so, goes to his user id, unless a later game
/// has already kept his own there. Once.
void RenameStoredPlayers(Store& store) {
    constexpr const char* kRenamed = "testsWithoutInstallations";
    if (store.Get("server", kRenamed).AsBool()) {
        return;
    }
    for (const char* collection : {kSegmentsByAnalyticsId, kAttributesByAnalyticsId}) {
        for (const Store::Row& row : store.Run("SELECT key FROM documents WHERE collection = ?", {collection})) {
            const std::string analyticsId = row[0].AsString();
            if (const std::string kept = AnalyticsIdToKeep(store, analyticsId); kept != analyticsId) {
                if (store.Get(collection, kept).IsNull()) {
                    store.Put(collection, kept, store.Get(collection, analyticsId));
                }
                store.Remove(collection, analyticsId);
            }
        }
    }
    store.Put("server", kRenamed, true);
}

/// An id that the service keeps nothing of yet, and that no account has: the game's own before its first log-in, or
/// one that a caller made up. Each is one more for the service to keep, so a caller makes no more of them than the
/// stand-ins make newcomers for him; a player's user id is bounded by the players.
bool IsNewcomer(Store& store, const std::string& analyticsId) {
    return store.Get(kSegmentsByAnalyticsId, analyticsId).IsNull() &&
           store.Get(kAttributesByAnalyticsId, analyticsId).IsNull() && !Player::Find(store, analyticsId);
}

/// Thrown for a question that the service does not take, with the status of its answer, which is 200 for a missing
/// key or id.
struct Refused {
    int status;
    std::string error;
};

/// What one player's attributes may be: a text, a number or a flag under each of a few short names.
void CheckAttributes(const JsonValue& attributes) {
    if (!attributes.IsObject()) {
        throw Refused{kBadRequest, "The attributes are an object of names and values"};
    }
    if (attributes.Members().size() > kMostAttributes) {
        throw Refused{kTooLarge, fmt::format("A player has {} attributes at most", kMostAttributes)};
    }
    for (const auto& [name, value] : attributes.Members()) {
        if (name.size() > kLongestAttributeName) {
            throw Refused{kTooLarge, fmt::format("An attribute's name is {} bytes at most", kLongestAttributeName)};
        }
        if (!value.IsString() && !value.IsNumber() && !value.IsBool()) {
            throw Refused{kBadRequest, "An attribute is a text, a number or a flag"};
        }
        if (value.IsString() && value.AsString().size() > kLongestAttributeText) {
            throw Refused{kTooLarge, fmt::format("An attribute's text is {} bytes at most", kLongestAttributeText)};
        }
    }
}

/// The body is read, and held to its bounds, before the writer sees it.
ServiceReader Serve(Operation operation) {
    return [operation](const HttpRequest& request) {
        try {
            if (FindHeader(request.headers, "x-api-key").value_or("").empty()) {
                throw Refused{kOk, "The API key is missing"};
            }
            if (request.body.size() > kLongestBody) {
                throw Refused{kTooLarge, fmt::format("A question is {} KiB at most", kLongestBody >> 10)};
            }
            auto body = std::make_shared<const JsonValue>(JsonValue::TryParse(request.body).value_or(JsonValue()));
            const std::string analyticsId = (*body)["analyticsId"].AsString();
            if (analyticsId.empty()) {
                throw Refused{kOk, "The analytics id is missing"};
            }
            if (analyticsId.size() > kLongestAnalyticsId) {
                throw Refused{kTooLarge, fmt::format("An analytics id is {} bytes at most", kLongestAnalyticsId)};
            }
            if (operation == UpdateAttributes) {
                CheckAttributes((*body)["attributes"]);
            }
            return ServiceWork{.inStore = [operation, body, address = request.peer](Store& store) {
                const std::string kept = AnalyticsIdToKeep(store, (*body)["analyticsId"].AsString());
                if (IsNewcomer(store, kept)) {
                    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
                    if (const std::optional<std::string> why =
                            Newcomers::WhyNoMore(store, address, now, Newcomers::Kind::AnalyticsIds)) {
                        return JsonResponse(JsonValue::Object({{"error", *why}}), kTooMany);
                    }
                    Newcomers::Count(store, address, now, Newcomers::Kind::AnalyticsIds);
                }
                return JsonResponse(operation(store, kept, *body));
            }};
        } catch (const Refused& refused) {
            return ServiceWork{.answer = JsonResponse(JsonValue::Object({{"error", refused.error}}), refused.status)};
        }
    };
}

}  // namespace

void RunExperiment(Store& store, std::string_view experiment, const std::vector<std::string>& variants) {
    store.Put(kVariantsByExperiment, experiment, JsonValue::Array({variants.begin(), variants.end()}));
}

void RegisterExperiments() {
    AddReadingService("POST", "/SelectSegments", Serve(SelectSegments));
    AddReadingService("POST", "/UpdateAttributes", Serve(UpdateAttributes));
    AddSeed(RenameStoredPlayers);
    AddSeed([](Store& store) {
        if (store.Get(kVariantsByExperiment, "cookingHint").IsNull()) {
            RunExperiment(store, "cookingHint", {"control", "frequent"});
        }
    });
}

}  // namespace Backend
