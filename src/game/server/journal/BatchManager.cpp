/*
 * Fills, closes and queues the current batch of each manager. EnqueueValidation opens a batch when
 * there is none, and both it and OnFrame close one through EndBatch, which hands the request to
 * ServerManager and then fires the shared event. The per-run list of managers lets one that opens
 * a batch flush the others first, which keeps the entries in order across managers.
 */
#include "game/server/journal/BatchManager.h"

#include "engine/base/PerRun.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/journal/RequestBatch.h"
#include "game/server/requests/ServerManager.h"

#include <utility>
#include <vector>

namespace {

struct BatchManagers {
    /// In order of creation.
    std::vector<Ref<BatchManager>> all;
    Event<ServerRequest*> batchEndedEvent;
};

}  // namespace

Event<ServerRequest*>& BatchManager::BatchEndedEvent() {
    return PerRun<BatchManagers>().batchEndedEvent;
}

void BatchManager::OnCreated() {
    RegisterInstance();
    PerRun<BatchManagers>().all.emplace_back(this);
}

void BatchManager::OnDestroyed() {
    RemoveInstance();
    std::erase_if(PerRun<BatchManagers>().all, [this](BatchManager* manager) { return !manager || manager == this; });
}

void BatchManager::OnFrame() {
    if (CanEndCurrentBatch()) {
        EndBatch();
    }
}

void BatchManager::EnqueueValidation(Validation validation) {
    if (!IsEnabled()) {
        return;
    }
    if (!currentBatch) {
        FlushOtherBatchManagers();
        StartBatch();
    }
    currentBatch->EnqueueValidation(std::move(validation), NowUtc());
    if (currentBatch->Size() >= kMostEntriesInABatch) {
        // EndBatch leaves currentBatch null, so the continuation is taken from the full batch
        // before it and put in place after it.
        const Ptr<RequestBatch> continuation = currentBatch->Continuation(NowUtc());
        EndBatch();
        currentBatch = continuation;
    } else if (CanEndCurrentBatch()) {
        EndBatch();
    }
}

void BatchManager::EndBatch() {
    if (!IsEnabled() || !currentBatch) {
        return;
    }
    // currentBatch is cleared first, so a handler of the ended event that records an entry opens a
    // new batch instead of adding to the closed one.
    const Ptr<RequestBatch> batch = std::exchange(currentBatch, nullptr);
    if (batch->Size() == 0) {
        return;
    }
    batch->End();
    if (ServerManager* queue = ServerManager::Instance()) {
        queue->AddRequest(batch->Request());
    }
    BatchEndedEvent().Fire(batch->Request());
}

void BatchManager::Flush() {
    if (!HasOpenAtomicBatch()) {
        EndBatch();
    }
}

void BatchManager::FlushOtherBatchManagers() {
    // A copy, because Flush fires the ended event, whose handlers may create or destroy managers
    // while the loop runs.
    const std::vector<Ref<BatchManager>> managers = PerRun<BatchManagers>().all;
    for (BatchManager* manager : managers) {
        if (manager && manager != this) {
            manager->Flush();
        }
    }
}

bool BatchManager::CanEndCurrentBatch() const {
    if (!currentBatch) {
        return false;
    }
    const ServerManager* queue = ServerManager::Instance();
    return currentBatch->IsReadyToSend(NowUtc(), queue && queue->IsRequestInProgress());
}

bool BatchManager::HasOpenAtomicBatch() const {
    return As<AtomicValidationBatch>(currentBatch) != nullptr;
}

void BatchManager::DisableValidations() {
    SetEnabled(false);
}

void BatchManager::Reset() {
    currentBatch = nullptr;
    SetEnabled(true);
}
