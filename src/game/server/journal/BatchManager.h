#pragma once

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class RequestBatch;
class ServerRequest;
class Validation;

/// Collects journal entries into a batch, and queues the batch once it is full, old enough or flushed. Opening a batch
/// flushes those of the other managers, so the server gets all entries in the order of the actions.
///
/// A subclass is a singleton, reached by `GetInstance<Subclass>()`.
class BatchManager : public Utils::SingletonBase {
public:
    /// Dropped while the manager is disabled.
    void EnqueueValidation(Validation validation);

    /// Queues the open batch, atomic or not. One without entries is dropped.
    void EndBatch();
    /// EndBatch, unless the open batch is atomic.
    void Flush();
    void FlushOtherBatchManagers();
    bool CanEndCurrentBatch() const;

    bool HasOpenBatch() const { return currentBatch != nullptr; }
    bool HasOpenAtomicBatch() const;

    /// Records and sends nothing until Reset.
    void DisableValidations();
    /// Forgets the open batch unsent, and enables the manager.
    void Reset();

    /// Some manager has closed a batch and handed this request to the queue.
    static Event<ServerRequest*>& BatchEndedEvent();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

protected:
    /// Makes a batch of the manager's kind the current one.
    virtual void StartBatch() = 0;

    Ptr<RequestBatch> currentBatch;
};
