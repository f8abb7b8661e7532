#include "game/debug/fakes/OfflineServices.h"

#include "engine/base/PerRun.h"
#include "game/debug/fakes/FakeAccountService.h"
#include "game/debug/fakes/FakeGuildService.h"
#include "game/debug/fakes/FakeServices.h"
#include "game/server/ServiceFactories.h"
#include "game/server/login/UserService.h"
#include "game/server/requests/ServerAccess.h"

namespace {

/// The fake user service with the real log-in, as the run's own player: the fake one answers with no player, which
/// ends any start in the corrupted-save dialog.
class OfflineUserService : public FakeUserService {
public:
    ServerRequest* GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests,
                                    LogInCallback callback) override {
        return logIn.GetOrCreateItems(pendingRequests, std::move(callback));
    }

private:
    UserService logIn;
};

}  // namespace

void OfflineServices::PutInPlace() {
    // The made-up players are bookmarked and journalled like real ones: they go into a town of the run's own.
    ServerAccess::UseIdentityOf(IDENTITY);
    ServiceFactories& factories = ServiceFactories::Get();
    factories.user = [] { return Ptr<UserServiceInterface>(Make<OfflineUserService>()); };
    factories.account = [] { return &PerRun<FakeAccountService>(); };
    factories.guild = [] { return std::unique_ptr<GuildServiceInterface>(std::make_unique<FakeGuildService>()); };
    factories.trading = [] { return std::unique_ptr<ITradingService>(std::make_unique<FakeTradingService>()); };
    factories.bingoEvent = [] { return Ptr<BingoEventServiceInterface>(Make<FakeBingoEventService>()); };
    factories.chefChallenge = [] { return Ptr<ChefChallengeServiceInterface>(Make<FakeChefChallengeService>()); };
    factories.communityEvent = [] { return Ptr<CommunityEventService>(Make<FakeCommunityEventService>()); };
}
