#include "game/actors/behaviours/AvatarBehaviour.h"

#include <algorithm>

#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/GridPositionProducers.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/behaviours/AvatarActivityKinds.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr int kMaxChoiceTries = 5;
constexpr int kLongestWalk = 4;

}  // namespace

void AvatarComponentDescription::DeclareFields(XmlFields& fields) {
    DefaultActorComponentDescription::DeclareFields(fields);
    fields.Attribute("animationTriggersId", animationTriggersId);
    fields.Attribute("maxDistanceRandomMovement", maxDistanceRandomMovement);
    fields.Attribute("maxHistoryActivityCount", maxHistoryActivityCount, 5);
    fields.Attribute("changeBackOutfitChance", changeBackOutfitChance);
    fields.Attribute("runSpeed", runSpeed, 2);
    fields.Attribute("walkSpeed", walkSpeed, 1);
    fields.Child("activityTree", activityTree);
    if (fields.IsReading() && !activityTree) {
        activityTree = Make<AvatarActivityTreeDescription>();
    }
}

const TriggerDescriptions* AvatarComponentDescription::Triggers() const {
    const auto* list = DescriptionDatabase::FindDescription<AnimationTriggersDescription>(animationTriggersId);
    return list ? &list->triggers : nullptr;
}

TriggerDescriptions AvatarComponentDescription::GetMatchingTriggers(const TriggerRequest& request) const {
    const TriggerDescriptions* triggers = Triggers();
    return triggers ? TriggerDescription::GetMatchingTriggers(*triggers, request) : TriggerDescriptions();
}

AvatarComponentDescription& AvatarBehaviour::GetAvatarComponentDescription() const {
    return *As<AvatarComponentDescription>(actorItemComponent->description);
}

void AvatarBehaviour::OnStarted() {
    GameActor* actor = GetGameActor();
    actor->ActivityRemovedEvent.Subscribe(this, &AvatarBehaviour::OnActivityRemoved);
    const auto anywhere = Make<RandomAvatarGridPositionProducer>(actor, RandomAvatarGridPositionProducer::kAnywhere);
    if (const std::optional<GridPosition> cell = anywhere->GetGridPosition()) {
        actor->SetGridPosition(*cell);
    }
    CreateGridPositionProducer();
    started = true;
}

void AvatarBehaviour::CreateGridPositionProducer() {
    gridPositionProducer = Make<RandomAvatarGridPositionProducer>(
        GetGameActor(), GetAvatarComponentDescription().maxDistanceRandomMovement);
    GameGrid::OnGridChanged().Subscribe(gridPositionProducer.Get(), &RandomAvatarGridPositionProducer::SetDirty);
}

void AvatarBehaviour::StartDefaultActivity() {
    if (!started) {
        return;
    }
    RefreshInteractiveBuildingsExcluded();
    GetGameActor()->QueueActivity(ChooseActivity());
    randomStart = false;
}

Ptr<ActorActivityDescription> AvatarBehaviour::ChooseActivity() {
    const ActivityChoice choice{MainController::GetCurrentlyViewedPlayer(), *this, NowUtc()};
    for (int tries = 0; tries < kMaxChoiceTries; ++tries) {
        const Ptr<ActorActivityDescription> activity = ActivityTree().CreateActivity(choice);
        if (activity && !IsActivityInHistoryQueue(*activity)) {
            return activity;
        }
        if (activity) {
            activity->OnActivityCancelled(*GetGameActor());
        }
    }
    if (const auto* walk = ActivityTree().GetAvatarActivity<AvatarActivityIdleRandomWalkDescription>()) {
        return walk->CreateActivity(choice);
    }
    return Make<StandIdleActorActivityDescription>();
}

void AvatarBehaviour::OnActivityRemoved(ActorActivityDescription* activity) {
    historyQueue.emplace_back(activity);
    if (std::ssize(historyQueue) > GetAvatarComponentDescription().maxHistoryActivityCount) {
        historyQueue.pop_front();
    }
}

bool AvatarBehaviour::IsActivityInHistoryQueue(const ActorActivityDescription& activity) const {
    return std::ranges::any_of(historyQueue,
                               [&](const ActorActivityDescription* past) { return activity.IsSameActivity(past); });
}

void AvatarBehaviour::RefreshInteractiveBuildingsExcluded() {
    excludedBuildings.clear();
    for (ActorActivityDescription* past : historyQueue) {
        if (const auto* use = As<UseInteractiveBuildingDescription>(past)) {
            excludedBuildings.push_back(use->interactor->interactiveBuilding);
        }
    }
}

bool AvatarBehaviour::IsRunning(int distance, float& speed) const {
    const bool isFar = distance > kLongestWalk;
    speed = isFar ? RunSpeed() : WalkSpeed();
    return isFar;
}

int AvatarBehaviour::MaxSearchDistanceForInteraction() const {
    const auto* social = ActivityTree().GetAvatarActivity<AvatarActivitySocialDescription>();
    return social ? social->maxAvatarsDistance : 0;
}

bool AvatarBehaviour::IsReadyForSocialActivity(LocalPlayer*) const {
    return started && Utils::ActorActivityUtils::IsFreeForSocialActivity(*GetGameActor());
}
