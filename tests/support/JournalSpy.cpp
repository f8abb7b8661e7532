/*
 * Collects journal entries by listening for the end of each batch, since entries are read from the
 * request that a closed batch becomes. The Take methods close the open batch themselves and empty
 * the shared list, so each entry is handed out once.
 */
#include "tests/support/JournalSpy.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/requests/ServerRequest.h"

JournalSpy::JournalSpy() {
    if (!ValidationManager::Instance()) {
        SceneObject::Create("Journal")->Add<ValidationManager>();
    }
    BatchManager::BatchEndedEvent().Subscribe(this, &JournalSpy::OnBatchEnded);
}

ValidationManager* JournalSpy::operator->() const {
    return ValidationManager::Instance();
}

std::vector<JsonValue> JournalSpy::TakeEntries() {
    // This has to come before the exchange, because OnBatchEnded is what fills the list.
    ValidationManager::Instance()->EndBatch();
    return std::exchange(entries, {});
}

std::vector<std::string> JournalSpy::TakeMethods() {
    std::vector<std::string> methods;
    for (const JsonValue& entry : TakeEntries()) {
        methods.push_back(entry["method"].AsString());
    }
    return methods;
}

void JournalSpy::OnBatchEnded(ServerRequest* request) {
    requests.emplace_back(request);
    for (JsonValue entry : request->GetParameter("batch").Items()) {
        entry.Remove("time");
        entries.push_back(std::move(entry));
    }
}
