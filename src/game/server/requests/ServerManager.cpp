/*
 * Runs the queue: a frame sends the front request when nothing is in progress, and a task then
 * waits for its answer, its cancellation or its time-out. isRequestInProgress is the lock between
 * these steps, held until the request is removed, a retry is due, a block is lifted or the queue
 * is stopped. The request stays at the front while it is being sent, so a retry only has to free
 * the lock. On pause, quit and reload the storable requests are copied to numbered preference
 * slots, and hasStoredPendingRequestsForSession tells whether those slots mirror the queue still
 * in memory.
 */
#include "game/server/requests/ServerManager.h"
#include "game/analytics/experiments/ExperimentManager.h"

#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/PendingRequest.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerRequest.h"
#include "game/server/requests/ServerTask.h"

namespace {

// Held through PerRun and not in the manager, so the static accessors need no instance.
struct QueueEvents {
    Event<ServerRequest*> answerHandled;
    Event<> storingRequests;
    Event<> unjournalledChange;
};

/// The single setting where it is given, else the entry of the list that the debug menu has chosen.
std::string EndpointSetting(std::string single, const DeploymentSetting& list) {
    if (!single.empty()) {
        return single;
    }
    const std::vector<std::string> entries = list.GetList();
    // A negative choice becomes a huge unsigned index and fails the range check below: with three
    // entries, 2 gives the last one, while 3 and -1 give an empty text.
    const auto index = static_cast<std::size_t>(Preferences::GetInt("SelectedQAServerIndex"));
    return index < entries.size() ? entries[index] : "";
}

// Slot 0 is kept under Server.pendingRequest0, passed through IdentityKey so that a second
// identity has slots of its own.
PendingRequest Slot(int index) {
    return PendingRequest(ServerAccess::IdentityKey(ServerManager::STORAGE_PREF_KEY + std::to_string(index)));
}

// The comparison is strict: with a limit of 30, a request sent exactly 30 seconds ago may still be
// answered.
bool HasTimedOut(const ServerRequest& request) {
    return (NowUtc() - request.SendTime()).TotalSeconds() > request.TimeoutDuration();
}

}  // namespace

ServerManager::~ServerManager() = default;

std::string ServerManager::GetServerApiKey() {
    return EndpointSetting(GameConstants::SERVER_API_KEY.Get(), GameConstants::SERVER_API_KEYS);
}

std::string ServerManager::GetServerURL() {
    return EndpointSetting(GameConstants::SERVER_URL.Get(), GameConstants::SERVER_URLS);
}

std::string ServerManager::GetServerName() {
    return EndpointSetting(GameConstants::SERVER_DISPLAY_NAME, GameConstants::SERVER_DISPLAY_NAMES);
}

Event<ServerRequest*>& ServerManager::AnswerHandledEvent() {
    return PerRun<QueueEvents>().answerHandled;
}

Event<>& ServerManager::StoringRequestsEvent() {
    return PerRun<QueueEvents>().storingRequests;
}

Event<>& ServerManager::UnjournalledChangeEvent() {
    return PerRun<QueueEvents>().unjournalledChange;
}

void ServerManager::AddRequest(ServerRequest* request) {
    if (!IsEnabled()) {
        return;
    }
    const MainController* controller = MainController::Instance();
    const ExperimentManager* experiments = controller ? controller->GetExperimentManager() : nullptr;
    // These are attached when the request is queued, not when it is sent. The segments are null
    // while there is no controller.
    request->AddCommonParameters(ServerSettings().balanceVersion,
                                 experiments ? experiments->GetSegmentsNode() : nullptr);
    requests.emplace_back(request);
}

void ServerManager::SafelyAddRequest(ServerRequest* request) {
    FlushQueues();
    AddRequest(request);
}

void ServerManager::FlushQueues() {
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->FlushOtherBatchManagers();
        journal->Flush();
    }
}

void ServerManager::StartSession(int newSessionId) {
    // Request numbers count from 0 within each session, so the two change together.
    requestId = 0;
    sessionId = newSessionId;
}

void ServerManager::Stop() {
    // Disabled first, so that AddRequest drops whatever arrives from here on. With the tasks
    // stopped, nobody else would free the lock, hence the last line.
    SetEnabled(false);
    StopAllTasks();
    requests.clear();
    isRequestInProgress = false;
}

void ServerManager::Reset() {
    ReplaceQueuedRequestsWithPending();
    SetEnabled(true);
    isPaused = false;
    isMaintenanceDialogDisplayed = false;
    isRequestAutoRetried = false;
    if (isQueueBlocked) {
        Unblock();
    }
}

void ServerManager::PrepareForReload() {
    FlushQueues();
    StoringRequestsEvent().Fire();
    // Slots from an earlier pause are cleared first, or a shorter queue would leave old entries
    // behind its own.
    if (hasStoredPendingRequestsForSession) {
        DeleteStoredPendingRequests();
    }
    int slot = 0;
    int nextRequestId = requestId;
    for (ServerRequest* request : FindQueuedStorableRequests()) {
        Slot(slot++).Store(*request, sessionId, nextRequestId, requestId);
        // Foretells the number each request will have when its turn comes, by the rule of
        // RemoveSuccessfulRequest. With requestId 7 and three requests, the second not retryable,
        // they are stored with 7, 8 and 8.
        nextRequestId += request->IsRetryable() ? 1 : 0;
        hasStoredPendingRequestsForSession = true;
    }
}

void ServerManager::ReplaceQueuedRequestsWithPending() {
    requests.clear();
    // From here on the slots no longer mirror the queue, so OnFrame leaves them alone and
    // GetPendingRequests reads them.
    hasStoredPendingRequestsForSession = false;
}

void ServerManager::FlushAndClearQueues() {
    PrepareForReload();
    ReplaceQueuedRequestsWithPending();
}

std::vector<Ptr<ServerRequest>> ServerManager::FindQueuedStorableRequests() const {
    std::vector<Ptr<ServerRequest>> storable;
    for (const Ptr<ServerRequest>& request : requests) {
        // Keeps the order of the queue; storable requests beyond the tenth are left out.
        if (request->IsStorable() && storable.size() < MAX_STORED_REQUESTS) {
            storable.push_back(request);
        }
    }
    return storable;
}

std::vector<Ptr<ServerRequest>> ServerManager::GetPendingRequests() {
    // The queue still holds what the slots hold, so returning them would send the same requests
    // twice.
    if (hasStoredPendingRequestsForSession) {
        DeleteStoredPendingRequests();
        return {};
    }
    std::vector<Ptr<ServerRequest>> pending;
    // Slots are filled from 0 without gaps, so the first empty one ends the search. One that
    // yields null is skipped, and those after it are still read.
    for (int slot = 0; slot < MAX_STORED_REQUESTS && Slot(slot).IsStored(); ++slot) {
        if (const Ptr<ServerRequest> request = Slot(slot).Retrieve()) {
            pending.push_back(request);
        }
    }
    return pending;
}

void ServerManager::DeleteStoredPendingRequests() {
    for (int slot = 0; slot < MAX_STORED_REQUESTS; ++slot) {
        Slot(slot).Delete();
    }
    hasStoredPendingRequestsForSession = false;
}

void ServerManager::OnCreated() {
    RegisterInstance();
    Scenes::LoadedEvent().Subscribe(this, &ServerManager::OnSceneLoaded);
}

void ServerManager::OnFrame() {
    const MainController* controller = MainController::Instance();
    if (isPaused || (controller && controller->IsPaused())) {
        return;
    }
    // The game is back from the background, and the queue still holds what was stored.
    if (hasStoredPendingRequestsForSession) {
        DeleteStoredPendingRequests();
    }
    if (isRequestInProgress) {
        return;
    }
    while (!requests.empty() && requests.front()->IsCanceled()) {
        RemoveCanceledRequest(requests.front());
    }
    // A front request that lacks its session also holds back those behind it, which keeps the
    // order.
    if (!requests.empty() && (HasSession() || !requests.front()->IsSessionRequired())) {
        SendRequestAsync(requests.front());
    }
}

void ServerManager::OnPauseChanged(bool paused) {
    if (paused) {
        PrepareForReload();
    } else if (isRequestInProgress && !requests.empty()) {
        // The game clock may not have heard of the resume yet.
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->Invalidate();
        }
        // Time spent in the background must not count: after ten minutes away, the request would
        // otherwise time out at once.
        requests.front()->RefreshSendTime(NowUtc());
    }
    isPaused = paused;
}

void ServerManager::OnQuit() {
    // A quit while paused has nothing to add, since the pause has already stored the queue.
    if (!isPaused) {
        OnPauseChanged(true);
    }
}

void ServerManager::SendRequestAsync(ServerRequest* request) {
    isRequestInProgress = true;
    // A retry carries the same request number as the first attempt, because the number advances
    // only on removal.
    request->Send(NowUtc(), sessionId, requestId);
    StartTask(WaitForRequestComplete(request));
}

// Takes the request as a Ptr by value, which keeps it alive across frames even when the queue lets
// go of it.
Task ServerManager::WaitForRequestComplete(Ptr<ServerRequest> request) {
    while (!request->IsCanceled() && !request->GetTask()->IsCompleted() && (isPaused || !HasTimedOut(*request))) {
        co_await NextFrame();
    }
    // Tested before completion, so the callback of a canceled request does not run even if its
    // answer is there.
    if (request->IsCanceled()) {
        RemoveCanceledRequest(request);
    } else if (request->GetTask()->IsCompleted()) {
        HandleResponse(request);
    } else {
        RetryThenDisplayConnectivityError(request, "WaitForRequestComplete !task.isCompleted");
    }
}

void ServerManager::RemoveSuccessfulRequest(ServerRequest* request, const ServerResponseNode* response) {
    // The callback may have emptied the queue meanwhile, so only this very request is taken out.
    if (!requests.empty() && requests.front() == request) {
        requests.erase(requests.begin());
        if (request->IsRetryable() && !(response && response->error)) {
            ++requestId;
        }
    }
    // Gives the next request an automatic retry of its own.
    isRequestAutoRetried = false;
    isRequestInProgress = false;
}

void ServerManager::RemoveCanceledRequest(ServerRequest* request) {
    RemoveSuccessfulRequest(request, nullptr);
}

void ServerManager::RetryRequest(int delaySeconds) {
    // Freeing the lock is enough, as OnFrame then sends the front request again. During a delay
    // the lock stays, so that nothing overtakes it.
    if (delaySeconds == 0) {
        isRequestInProgress = false;
    } else {
        StartTask(WaitToRetry(delaySeconds));
    }
}

Task ServerManager::WaitToRetry(int delaySeconds) {
    co_await Seconds(static_cast<float>(delaySeconds));
    isRequestInProgress = false;
}

// Leaves isRequestAutoRetried set: if the request fails again, the player gets a dialog at once
// and not another silent retry.
void ServerManager::Unblock() {
    isQueueBlocked = false;
    isRequestInProgress = false;
}
