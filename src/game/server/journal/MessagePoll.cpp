#include "game/server/journal/MessagePoll.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/BatchManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/requests/ServerManager.h"

void MessagePoll::OnCreated() {
    BatchManager::BatchEndedEvent().Subscribe(this, &MessagePoll::OnBatchEnded);
}

void MessagePoll::OnDestroyed() {
    BatchManager::BatchEndedEvent().UnsubscribeAll(this);
}

void MessagePoll::OnBatchEnded(ServerRequest* /*request*/) {
    lastBatchTime = NowUtc();
}

void MessagePoll::OnFrame() {
    const DateTime now = NowUtc();
    if (!MayAsk()) {
        // The wait starts once the game is in play, not while it loads.
        if (!MainController::IsPlaying()) {
            lastBatchTime.reset();
        }
        return;
    }
    if (!lastBatchTime) {
        lastBatchTime = now;
        return;
    }
    if ((now - *lastBatchTime).TotalSeconds() < ServerSettings().pollFriendsInfoDuration) {
        return;
    }
    lastBatchTime = now;
    ValidationManager::Instance()->ForceSave();
}

bool MessagePoll::MayAsk() const {
    const ValidationManager* journal = ValidationManager::Instance();
    const ServerManager* server = ServerManager::Instance();
    return MainController::IsPlaying() && journal && journal->IsEnabled() && !journal->HasOpenBatch() && server &&
           server->HasSession() && !server->IsRequestInProgress() && server->IsQueueEmpty();
}
