/*
 * Adds up quiet time frame by frame and calls ForceSave once it reaches pollFriendsInfoDuration.
 * An ended batch, a change of pause or a frame on which MayAsk is false sets the count back to
 * zero through StartOver.
 */
#include "game/server/journal/MessagePoll.h"

#include <algorithm>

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
    StartOver();
}

void MessagePoll::OnPauseChanged(bool /*paused*/) {
    StartOver();
}

void MessagePoll::StartOver() {
    quietSeconds = 0;
    // With no last frame, the next quiet one just sets the mark, so the gap before it adds
    // nothing.
    lastFrame.reset();
}

void MessagePoll::OnFrame() {
    const DateTime now = NowUtc();
    if (!MayAsk()) {
        // A batch open or on its way brings the messages itself; the wait starts again once it has gone.
        StartOver();
        return;
    }
    if (lastFrame) {
        const double seconds = (now - *lastFrame).TotalSeconds();
        // A gap of 40 seconds adds 1, and a clock set back adds 0.
        quietSeconds += std::clamp(seconds, 0.0, LONGEST_FRAME_SECONDS);
    }
    lastFrame = now;
    if (quietSeconds < ServerSettings().pollFriendsInfoDuration) {
        return;
    }
    StartOver();
    // Instance cannot be null here, since MayAsk has just checked it.
    ValidationManager::Instance()->ForceSave();
}

bool MessagePoll::MayAsk() const {
    const ValidationManager* journal = ValidationManager::Instance();
    const ServerManager* server = ServerManager::Instance();
    return MainController::IsPlaying() && journal && journal->IsEnabled() && !journal->HasOpenBatch() && server &&
           server->HasSession() && !server->IsRequestInProgress() && server->IsQueueEmpty();
}
