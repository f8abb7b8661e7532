/*
 * Queues the leaderboard requests and hands their answers back to the caller. Both calls build
 * their request through MakeRequest, which stamps it with the current UTC time and wraps the
 * caller's callback. When the server answers, the wrapper fills a new record from the request or
 * its error and passes that on.
 */
#include "game/events/chefchallenge/ChefChallengeService.h"

#include <utility>

#include "game/events/EventGroupAnswer.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"

namespace {

Ptr<ChefChallengeRequest> MakeRequest(const char* method, ChefChallengeServiceInterface::GroupCallback callback) {
    return Make<ChefChallengeRequest>(method, NowUtc(),
                                      [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
                                          // The local handle ends with this lambda, so a callback
                                          // that keeps the record needs a Ptr of its own.
                                          const auto answer = Make<ChallengeGroupResponseNode>();
                                          ReadEventGroupAnswer(*answer, request, error);
                                          callback(answer);
                                          return true;
                                      });
}

}  // namespace

void ChefChallengeService::GetChallengeGroup(GroupCallback onGetChallengeGroup) {
    ServerManager::Instance()->SafelyAddRequest(MakeRequest("GetChallengeGroup", std::move(onGetChallengeGroup)));
}

void ChefChallengeService::GetChallengeGroupSnapshot(std::int64_t startTime,
                                                     GroupCallback onGetChallengeGroupSnapshot) {
    const Ptr<ChefChallengeRequest> request =
        MakeRequest("GetChallengeGroupSnapshot", std::move(onGetChallengeGroupSnapshot));
    // Set before the request is queued, so that it travels with it.
    request->SetParameter("startTime", startTime);
    ServerManager::Instance()->SafelyAddRequest(request);
}
