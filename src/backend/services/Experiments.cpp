#include "backend/services/Experiments.h"

#include <algorithm>
#include <memory>

#include "backend/Handlers.h"
#include "backend/services/Analytics.h"
#include "engine/base/Digest.h"

namespace Backend {
namespace {

constexpr const char* kVariantsByExperiment = "experiments";
constexpr const char* kSegmentsByAnalyticsId = "segments";
constexpr const char* kAttributesByAnalyticsId = "userAttributes";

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

/// The body is read before the writer sees it.
ServiceReader Serve(Operation operation) {
    return [operation](const HttpRequest& request) {
        auto body = std::make_shared<const JsonValue>(JsonValue::TryParse(request.body).value_or(JsonValue()));
        if (FindHeader(request.headers, "x-api-key").value_or("").empty()) {
            return ServiceWork{.answer = JsonResponse(JsonValue::Object({{"error", "The API key is missing"}}))};
        }
        if ((*body)["analyticsId"].AsString().empty()) {
            return ServiceWork{.answer = JsonResponse(JsonValue::Object({{"error", "The analytics id is missing"}}))};
        }
        return ServiceWork{.inStore = [operation, body](Store& store) {
            return JsonResponse(operation(store, AnalyticsIdToKeep(store, (*body)["analyticsId"].AsString()), *body));
        }};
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
