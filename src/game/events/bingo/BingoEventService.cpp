#include "game/events/bingo/BingoEventService.h"

#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"

namespace {

constexpr int kMaximumPoints = 1'000'000'000;

/// Scores that no client could have made are left out, so that nobody ranks above them by mistake.
void DropImpossibleScores(BingoGroupResponseNode& answer, const std::string& method) {
    const auto before = answer.scores.size();
    std::erase_if(answer.scores, [](const LeaderboardScoreNode* score) {
        return !score || !score->userId || score->points < 0 || score->points > kMaximumPoints;
    });
    if (answer.scores.size() != before) {
        Log::Warning("The answer to {} had {} impossible scores, which are left out", method,
                     before - answer.scores.size());
    }
}

Ptr<BingoGroupResponseNode> ReadAnswer(const ServerRequest& request, ServerErrorNode* error) {
    Ptr<BingoGroupResponseNode> answer;
    const std::string text = request.Result().value_or("");
    try {
        answer = Utils::JsonNode::Create<BingoGroupResponseNode>(text);
    } catch (const DataError& failure) {
        Log::Warning("The answer to {} cannot be read: {}", request.Method(), failure.what());
        answer = Make<BingoGroupResponseNode>();
    }
    if (text.empty()) {
        Log::Warning("The answer to {} is empty", request.Method());
    }
    if (!answer->error && error) {
        answer->error = error;
    }
    DropImpossibleScores(*answer, request.Method());
    return answer;
}

void Send(Ptr<BingoEventRequest> request) {
    ServerManager::Instance()->SafelyAddRequest(request);
}

ServerRequest::ProcessResponse PassTo(BingoEventServiceInterface::GroupCallback callback) {
    return [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        const Ptr<BingoGroupResponseNode> answer = ReadAnswer(request, error);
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
