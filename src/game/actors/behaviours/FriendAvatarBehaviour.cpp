#include "game/actors/behaviours/FriendAvatarBehaviour.h"

#include "game/actors/GameActor.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/world/paths/PedestrianWaypointsManager.h"

Ptr<Item::ItemComponent> FriendAvatarComponentDescription::CreateComponent() {
    return Make<FriendAvatarComponent>(this);
}

PathWaypoint* FriendAvatarBehaviour::GetSpawnPoint() const {
    PedestrianWaypointsManager* waypoints = PedestrianWaypointsManager::Instance();
    if (!waypoints) {
        return nullptr;
    }
    return spawnContext == FriendAvatarSpawnContext::Visiting ? waypoints->GetVisitingSpawnWaypoint()
                                                              : waypoints->GetRandomFriendCharacterSpawnWaypoint();
}

void FriendAvatarBehaviour::OnStarted() {
    HumanAvatarBehaviour::OnStarted();
    if (const PathWaypoint* spawn = RandomStart() ? nullptr : GetSpawnPoint()) {
        GetGameActor()->SetGridPosition(spawn->GetGridPosition());
        GetGameActor()->QueueActivityAtFront(Make<ArriveAtHouseActivityDescription>());
    }
}

void FriendAvatarBehaviour::ExitScene() {
    GetGameActor()->RemoveAllQueuedActivities();
    HumanAvatarBehaviour::ExitScene();
}

bool FriendAvatarBehaviour::IsReadyForSocialActivity(LocalPlayer* player) const {
    const ActorActivity* current = GetGameActor()->CurrentActivity();
    return HumanAvatarBehaviour::IsReadyForSocialActivity(player) && !As<ArriveAtHouseActivity>(current) &&
           !As<ExitSceneActivity>(current);
}
