/*
 * Sends the two bingo leaderboard requests and hands each answer to the caller as a
 * BingoGroupResponseNode. Both calls build a BingoEventRequest with the current UTC time and a
 * response handler that first reads the answer and then runs the callback.
 */
#include "game/events/bingo/BingoEventService.h"

#include <utility>

#include "game/events/EventGroupAnswer.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"

namespace {

// The record is created before anything is read, so the callback gets an object even when the
// request failed.
Ptr<BingoGroupResponseNode> ReadAnswer(const ServerRequest& request, ServerErrorNode* error) {
    const auto answer = Make<BingoGroupResponseNode>();
    ReadEventGroupAnswer(*answer, request, error);
    return answer;
}

void Send(Ptr<BingoEventRequest> request) {
    ServerManager::Instance()->SafelyAddRequest(request);
}

ServerRequest::ProcessResponse PassTo(BingoEventServiceInterface::GroupCallback callback) {
    // The closure owns the callback, because the answer arrives after the calling method has
    // returned.
    return [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        const Ptr<BingoGroupResponseNode> answer = ReadAnswer(request, error);
        // The callback gets a plain pointer, and the handle here is released afterwards. A
        // callback that keeps the record must take its own Ptr.
        callback(answer);
        return true;
    };
}

}  // namespace

void BingoEventService::GetBingoGroup(GroupCallback onGetGroup) {
    Send(Make<BingoEventRequest>("GetBingoGroup", NowUtc(), PassTo(std::move(onGetGroup))));
}

void BingoEventService::GetBingoGroupSnapshot(int eventId, std::int64_t startTime, GroupCallback onGetGroupSnapshot) {
    const auto request =
        Make<BingoEventRequest>("GetBingoGroupSnapshot", NowUtc(), PassTo(std::move(onGetGroupSnapshot)));
    request->SetParameter("eventId", eventId);
    request->SetParameter("startTime", startTime);
    Send(request);
}
