#include "backend/services/Reports.h"

#include "backend/Handlers.h"

namespace Backend {
namespace {

constexpr int kReportsKept = 200;

Service Sink(const char* kind) {
    return [kind](Store& store, const HttpRequest& request) {
        KeepReport(store, kind, request.body);
        return JsonResponse(JsonValue::Object({{"response", "ok"}}));
    };
}

}  // namespace

void KeepReport(Store& store, std::string_view kind, std::string_view body) {
    store.Run("INSERT INTO reports (kind, body) VALUES (?, ?)", {kind, body});
    store.Run(
        "DELETE FROM reports WHERE kind = ?1 AND id <= "
        "(SELECT id FROM reports WHERE kind = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {kind, kReportsKept});
}

std::vector<std::string> KeptReports(Store& store, std::string_view kind) {
    std::vector<std::string> reports;
    for (const Store::Row& row : store.Run("SELECT body FROM reports WHERE kind = ? ORDER BY id", {kind})) {
        reports.push_back(row[0].AsString());
    }
    return reports;
}

void RegisterReports() {
    AddService("POST", "/inputs/", Sink("log"));
    AddService("POST", "/upload", Sink("crash"));
}

}  // namespace Backend
