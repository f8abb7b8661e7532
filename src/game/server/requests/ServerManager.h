#pragma once

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ServerErrorNode;
class ServerRequest;
class ServerResponseNode;

/// The one queue through which every request goes to the game server. What a caller may rely on:
///  - Requests go one at a time, in the order in which they were added.
///  - Failures are dealt with here: the request is sent again, or the queue waits behind a dialog, or it stops and
///    offers a reload. A callback hears only of answers, and of the errors that belong to its feature.
///  - Unanswered batches of the journal are stored on pause and quit, and travel with the next log-in.
class ServerManager : public Utils::SingletonBehaviour<ServerManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* STORAGE_PREF_KEY = "Server.pendingRequest";
    static constexpr int MAX_STORED_REQUESTS = 10;
    static constexpr int INITIAL_ERROR_BACKOFF_DURATION = 5;
    static constexpr int MAX_ERROR_BACKOFF_DURATION = 30;
    static constexpr int ATTEMPTS_FOR_EMAILDIALOG = 2;

    ~ServerManager() override;

    static std::string GetServerApiKey();
    static std::string GetServerURL();
    static std::string GetServerName();

    /// A request's callback has taken its answer.
    static Event<ServerRequest*>& AnswerHandledEvent();
    /// The batches have been flushed for a pause, a quit or a reload, and the unanswered ones are about to be stored.
    static Event<>& StoringRequestsEvent();
    /// The player has changed in a way that no command records, as a claim of gifts does: the server must be told
    /// the whole player again.
    static Event<>& UnjournalledChangeEvent();

    // The queue.

    /// A request added while the queue is stopped is dropped, and its callback never runs.
    void AddRequest(ServerRequest* request);
    /// Sends the open batches first, so that the server has the journal up to this moment. Features use this one.
    void SafelyAddRequest(ServerRequest* request);
    /// Ends the open help batch, then the open journal batch unless it is atomic.
    void FlushQueues();
    bool IsRequestInProgress() const { return isRequestInProgress; }
    bool IsQueueEmpty() const { return requests.empty(); }

    void StartSession(int newSessionId);
    bool HasSession() const { return sessionId >= 0; }
    int SessionId() const { return sessionId; }

    /// Empties the queue and takes no more requests until Reset.
    void Stop();
    void Reset();

    // Requests that outlive the run.

    /// Flushes the batches and stores the queue's storable requests.
    void PrepareForReload();
    /// Empties the queue, and leaves what was stored for the next log-in.
    void ReplaceQueuedRequestsWithPending();
    void FlushAndClearQueues();
    std::vector<Ptr<ServerRequest>> FindQueuedStorableRequests() const;
    std::vector<Ptr<ServerRequest>> GetPendingRequests();
    void DeleteStoredPendingRequests();

    // Dialogs. An error record may be null.

    /// Stops the queue and offers a reload.
    void HandleReloadError(ServerErrorNode* error);
    void ShowSessionInvalidDialog();
    void ShowBalanceUpdateReloadErrorDialog();
    /// Shown once until Reset.
    void ShowMaintenanceModeDialog();
    void ShowClientVersionInvalidDialog();
    void ShowReloadErrorDialog(ServerErrorNode* error, Action onConfirm);
    void ShowConnectivityErrorDialog(Action onConfirm);
    void ShowRetryLaterErrorDialog(ServerErrorNode* error, std::string_view emailErrorMessage, Action onConfirm,
                                   int disabledDuration, int retries);
    void ShowDownloadErrorDialog(Action onConfirm);
    void ShowServerErrorDialog(int errorType, Action onConfirm);
    void ShowActionFailedDialog(ServerErrorNode* errorNode, std::string_view spriteName, Action onConfirm,
                                bool shouldCloseOnExit, int disabledDuration);
    void ShowActionFailedWithEmailSupportDialog(ServerErrorNode* errorNode, std::string_view emailErrorMessage,
                                                std::string_view spriteName, Action onConfirm, bool shouldCloseOnExit,
                                                int disabledDuration);
    void ShowActionFailedInfo(ServerErrorNode* errorNode, std::string_view spriteName);
    /// The record, or a new one, with its message replaced unless `errorMessage` is empty.
    static Ptr<ServerErrorNode> GetServerErrorNode(std::string_view errorMessage, ServerErrorNode* error);

    void OnCreated() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    void SendRequestAsync(ServerRequest* request);
    Task WaitForRequestComplete(Ptr<ServerRequest> request);
    void RemoveSuccessfulRequest(ServerRequest* request, const ServerResponseNode* response);
    void RemoveCanceledRequest(ServerRequest* request);
    void RetryRequest(int delaySeconds);
    Task WaitToRetry(int delaySeconds);
    void Unblock();
    void OnSceneLoaded(const std::string& sceneName);

    void HandleResponse(ServerRequest* request);
    void HandleTaskError(ServerRequest* request);
    void HandleSuccess(ServerRequest* request, ServerResponseNode* response);
    bool TakeAutomaticRetry(ServerRequest* request, const std::string& reason);
    void RetryThenDisplayRetryError(ServerRequest* request, const std::string& reason);
    void RetryThenDisplayConnectivityError(ServerRequest* request, const std::string& reason);

    /// The first is the one being sent.
    std::vector<Ptr<ServerRequest>> requests;
    /// Stays true while a retry waits for its delay or behind a dialog.
    bool isRequestInProgress = false;
    bool hasStoredPendingRequestsForSession = false;
    bool isPaused = false;
    bool isQueueBlocked = false;
    bool isRequestAutoRetried = false;
    bool isMaintenanceDialogDisplayed = false;
    int requestId = 0;
    int sessionId = -1;
    int errorBackoffDuration = INITIAL_ERROR_BACKOFF_DURATION;
    int retryAttempts = 0;
};
