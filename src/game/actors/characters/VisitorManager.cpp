/*
 * Asks the server for random players and creates a visitor actor for each usable answer. The first
 * attempt is made at the start; if it is refused, each level-up brings another, until a request
 * has gone out. The answer comes back through a callback, and destroying the manager cancels a
 * request that is still open.
 */
#include "game/actors/characters/VisitorManager.h"

#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerAccessService.h"
#include "game/server/requests/ServerRequest.h"

namespace {

ActorDescription* VisitorActor() {
    return DescriptionDatabase::FindDescription<ActorDescription>(ZarvoConstants::VISITOR_GAME_ACTOR_ID);
}

// A missing actor or visitor component counts as a no, the same as unmet requirements.
bool MayVisitorsAppear() {
    const ActorDescription* actor = VisitorActor();
    const auto* visitor = actor ? actor->GetItemComponentDescription<VisitorComponentDescription>() : nullptr;
    return visitor && Requirements::IsSatisfiedNullChecked(visitor->appearRequirements);
}

}  // namespace

void VisitorManager::OnStarted() {
    // In a friend's world the condition stops at its first half, so there is neither a request nor
    // a subscription.
    if (!MainController::IsVisitingFriend() && !TryGetRandomPlayers()) {
        MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &VisitorManager::OnLevelUpdated);
    }
}

void VisitorManager::OnDestroyed() {
    if (getRandomVisitorsRequest) {
        getRandomVisitorsRequest->Cancel();
    }
    // The controller may be gone before this manager, so it is checked before the player is
    // fetched.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    RemoveInstance();
}

void VisitorManager::OnLevelUpdated() {
    // True means that the request was sent, not that anyone came. An answer without players
    // therefore brings no second attempt.
    if (TryGetRandomPlayers()) {
        MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    }
}

bool VisitorManager::TryGetRandomPlayers() {
    const IServerAccessService* server = MainController::Instance()->GetServerAccessService();
    if (!MayVisitorsAppear() || !server || !server->IsLoggedIn()) {
        return false;
    }
    getRandomVisitorsRequest = UserManager::Instance()->GetRandomPlayersInfo(
        NUMBER_OF_RANDOM_PLAYERS, Bind(this, &VisitorManager::OnRandomPlayers));
    return true;
}

void VisitorManager::OnRandomPlayers(const std::vector<Ptr<FriendNode>>* players) {
    // Cleared first, so that OnDestroyed does not cancel a request that has already been answered.
    getRandomVisitorsRequest = nullptr;
    if (!players) {
        return;
    }
    for (FriendNode* player : *players) {
        // The player's record and the common visitor actor together make the item. If a step
        // fails, that player alone is left out.
        const auto item = player ? FriendCharacterManager::CreateGameActorItem(*player, VisitorActor()) : nullptr;
        if (const GameActor* actor = item ? GameActorManager::Instance()->CreateGameActor(item) : nullptr) {
            actor->Object()->Get<VisitorBehaviour>()->Initialize(player);
        }
    }
}
