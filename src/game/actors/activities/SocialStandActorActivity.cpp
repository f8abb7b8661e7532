/*
 * Makes two actors meet: they go to neighbouring cells, turn to each other, synchronize and play
 * the two halves of an animation. Each runs its own activity, but both work from one shared
 * description, so the cells that one writes into it are there for the other. Queuing the
 * description on the initiator passes it on to the receiver, and whoever starts first picks both
 * cells if none are set. An end through Finish leaves the partner alone, while other removals
 * cancel his part as well. The welcome and quest variants keep this course and change the
 * priority.
 */
#include "game/actors/activities/SocialStandActorActivity.h"

#include <algorithm>

#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/actions/SynchronizeGameActors.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/activities/ActivityPriorities.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/AvatarActivityKinds.h"
#include "game/actors/behaviours/PetBehaviour.h"

namespace {

// The limit for the host's search only; the other actor always has to stand within one cell of
// him.
constexpr int kMeetingSearchDistance = 5;

/// The host stands as near to `goal` as can be, and the other on the side of him that is nearest to itself.
bool TryAssignSocialInteractorPositions(SocialInteractor& host, GridPosition goal, bool mayHostBlockDoor,
                                        SocialInteractor& other) {
    // The goal itself is allowed, so a host who already stands on a suitable cell keeps it.
    const std::optional<GridPosition> hostCell = AIUtils::FindClosestWalkableGridPositionInSameRoom(
        goal, kMeetingSearchDistance, mayHostBlockDoor, std::nullopt, nullptr, /*isOriginAllowed=*/true);
    if (!hostCell) {
        return false;
    }
    // A distance of 1 without the origin leaves just the cells next to the host, and the other
    // actor's present position decides between them. With the host on (5,5) and the other coming
    // from (9,5), that favours (6,5) if it is walkable.
    other.position = AIUtils::FindClosestWalkableGridPositionInSameRoom(
        *hostCell, 1, /*isDoorBuildingTileAllowed=*/false, other.gameActor->GetGridPosition(), nullptr,
        /*isOriginAllowed=*/false);
    // The host's cell is written only when the other has one too, so a failed search never leaves
    // a host with a new cell and no partner beside him.
    if (other.position) {
        host.position = hostCell;
    }
    return other.position.has_value();
}

/// Where the actor will be when it has done all the walking that it has planned.
GridPosition GoalOf(const GameActor& actor) {
    // The last queued move counts, not the next one: with moves to A and then B waiting, the
    // meeting is planned around B. Without queued moves the target of the present move is used.
    const auto moves = actor.GetQueuedActions<ActorActionMoveDescription>();
    return moves.empty() ? actor.GetMoveTargetGridPosition() : moves.back()->TargetGridPosition();
}

TriggerDescription* SelectAnswer(const GameActor& actor, const TriggerDescription& trigger) {
    return actor.SelectRandomMatchingTrigger(TriggerRequest::CreateSocialMatchingRequest(trigger));
}

}  // namespace

SocialStandActorActivityDescription::SocialStandActorActivityDescription(SocialInteractor initiator,
                                                                         SocialInteractor receiver)
    : initiator(std::move(initiator)), receiver(std::move(receiver)) {}

// Gives a reference into the shared description, so changes reach both actors. Anyone who is not
// the initiator is taken for the receiver, so ask only for one of the two.
SocialInteractor& SocialStandActorActivityDescription::GetSocialInteractor(const GameActor& actor) {
    return initiator.gameActor.Identity() == &actor ? initiator : receiver;
}

SocialInteractor& SocialStandActorActivityDescription::GetOtherSocialInteractor(const GameActor& actor) {
    return initiator.gameActor.Identity() == &actor ? receiver : initiator;
}

int SocialStandActorActivityDescription::Priority() const {
    return ActivityPriorities::SOCIAL_PRIORITY;
}

// The order of the two actors does not matter: minmax sorts each pair of addresses, so a meeting
// of A with B equals one of B with A if the initiators' trigger tags agree. The base comparison
// has to come first, as the cast below relies on it.
bool SocialStandActorActivityDescription::IsSameActivity(const ActorActivityDescription* other) const {
    if (!ActorActivityDescription::IsSameActivity(other)) {
        return false;
    }
    const auto* meeting = As<SocialStandActorActivityDescription>(other);
    return initiator.triggerDescription->AreTriggerTagsEqual(*meeting->initiator.triggerDescription) &&
           std::minmax({initiator.gameActor.Identity(), receiver.gameActor.Identity()}) ==
               std::minmax({meeting->initiator.gameActor.Identity(), meeting->receiver.gameActor.Identity()});
}

// Removes the meeting from the partner by comparison rather than by address, so an equal meeting
// held in another description goes as well.
void SocialStandActorActivityDescription::OnActivityCancelled(GameActor& gameActor) {
    if (GameActor* partner = GetOtherSocialInteractor(gameActor).gameActor) {
        partner->RemoveAllActivities([this](ActorActivityDescription& activity) { return IsSameActivity(&activity); });
    }
}

void SocialStandActorActivityDescription::OnActivityQueued(GameActor& gameActor) {
    // Only the initiator's call passes the meeting on. A call for the receiver does nothing, which
    // keeps the two from queuing each other in a circle.
    if (initiator.gameActor.Identity() == &gameActor && receiver.gameActor) {
        receiver.gameActor->QueueActivityAtFront(this);
    }
}

ActorActivity* SocialStandActorActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<SocialStandActorActivity>();
}

Ptr<SocialStandActorActivityDescription> SocialStandActorActivity::TryCreateActivity(GameActor& initiator,
                                                                                     GameActor& receiver,
                                                                                     TriggerDescription* trigger,
                                                                                     bool canUseTeleportation) {
    // An absent trigger and a meeting with oneself both end as a null answer, so the one test
    // below covers them together with a receiver who has nothing to reply.
    TriggerDescription* answer = trigger && &initiator != &receiver ? SelectAnswer(receiver, *trigger) : nullptr;
    SocialInteractor first{&initiator, std::nullopt, trigger, canUseTeleportation};
    SocialInteractor second{&receiver, std::nullopt, answer, canUseTeleportation};
    // The receiver is the host here: he stays on or near his own cell and the initiator comes to
    // him. The answer is tested first, which spares the cell search when there is none.
    if (!answer ||
        !TryAssignSocialInteractorPositions(second, receiver.GetGridPosition(), /*mayHostBlockDoor=*/false, first)) {
        return nullptr;
    }
    return Make<SocialStandActorActivityDescription>(first, second);
}

Ptr<SocialStandActorActivityDescription> SocialStandActorActivity::TryCreateActivity(LocalPlayer* player,
                                                                                     AvatarBehaviour& initiator,
                                                                                     DateTime now,
                                                                                     TriggerRequest request) {
    using namespace Utils::ActorActivityUtils;
    // Partners are tried in the order given, and the first with a trigger that he can answer wins.
    // No cells are chosen here, because both actors may have moved by the time the meeting starts.
    for (const SocialCharacterInterface* partner : GetCharactersAvailableForSocialInteraction(player, initiator)) {
        if (!IsWillingTo<AvatarActivitySocialStandDescription>(*partner, player, now)) {
            continue;
        }
        // Set anew for each partner, as the limit depends on how well these two know each other.
        // The request is a copy, so the caller's stays unchanged.
        request.maxRelationshipLevel = GetRelationshipLevel(initiator, *partner);
        TriggerDescriptions candidates = initiator.GetGameActor()->GetMatchingTriggers(request);
        // Draws by weight without putting back: a trigger that the partner cannot answer is taken
        // out and another is drawn. An empty pick ends the loop and moves on to the next partner.
        while (const Ptr<TriggerDescription> trigger = Utils::RandomUtils::PickRandomWeightableFloat(candidates)) {
            if (TriggerDescription* answer = SelectAnswer(*partner->GetGameActor(), *trigger)) {
                return Make<SocialStandActorActivityDescription>(
                    SocialInteractor{initiator.GetGameActor(), std::nullopt, trigger},
                    SocialInteractor{partner->GetGameActor(), std::nullopt, answer});
            }
            // Without this the same unanswerable trigger could be drawn again and again, and the
            // loop might not end.
            std::erase(candidates, trigger);
        }
    }
    return nullptr;
}

SocialStandActorActivityDescription& SocialStandActorActivity::Meeting() const {
    return *As<SocialStandActorActivityDescription>(description);
}

GameActor* SocialStandActorActivity::GetSocialPartner() const {
    return Meeting().GetOtherSocialInteractor(*gameActor).gameActor;
}

// Progress is read from the queue: as long as the synchronizing step is still waiting there, the
// actors are only on their way.
bool SocialStandActorActivity::HasInteractionStarted() const {
    return gameActor->GetQueuedAction<SynchronizeGameActorsDescription>() == nullptr;
}

void SocialStandActorActivity::StartActivity() {
    SocialInteractor& own = Meeting().GetSocialInteractor(*gameActor);
    SocialInteractor& other = Meeting().GetOtherSocialInteractor(*gameActor);
    // The first of the two to start finds no cell and chooses for both, with the partner as host
    // at the end of his planned walk. The second then finds his own cell filled in and skips the
    // search.
    if (!other.gameActor || (!own.position && !TryAssignSocialInteractorPositions(other, GoalOf(*other.gameActor),
                                                                                  /*mayHostBlockDoor=*/false, own))) {
        Remove();
        return;
    }
    const GridPosition cell = *own.position;
    // Each activity claims both cells, so the partner's place is held even before his own activity
    // has started.
    ownCell.Mark(cell);
    partnerCell.Mark(*other.position);

    // An actor who already stands on the cell queues no movement and goes straight on to the turn.
    if (gameActor->GetGridPosition() != cell) {
        if (own.canUseTeleportation && gameActor->CanUseTeleportation(cell)) {
            QueueAction(Make<TeleportActionDescription>(cell, other.position));
        } else {
            QueueAction(ActivitySteps::MoveTo(*gameActor, cell));
        }
    }
    QueueAction(Make<SetGridPositionActionDescription>(cell));
    QueueAction(Make<RotateActorTowardsGridPositionDescription>(*other.position));
    // Has to stand after the walk and the turn and before the animation, so that neither half
    // begins while the other actor is still coming.
    QueueAction(Make<SynchronizeGameActorsDescription>(other.gameActor));
    if (Meeting().sendAnalyticsEvent && gameActor->Object()->Get<PetBehaviour>()) {
        QueueAction(Make<DelegateActionDescription>(Bind(this, [](GameActor& pet) {
            // Looked up again because this step runs later, when the behaviour may no longer be
            // there.
            if (const auto* behaviour = pet.Object()->Get<PetBehaviour>()) {
                behaviour->ReportInteraction();
            }
        })));
    }
    QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(own.triggerDescription));
    QueueAction(Make<DelegateActionDescription>(Bind(this, [this](GameActor&) { Finish(); })));
}

void SocialStandActorActivity::Finish() {
    // Must be set before Remove, since OnRemoved reads it to tell a finished meeting from a broken
    // one.
    isLastAction = true;
    Remove();
}

void SocialStandActorActivity::OnRemoved() {
    ownCell.Free();
    partnerCell.Free();
    // Reached with the flag unset when the activity is called off or could not start; the partner
    // would otherwise be left waiting for someone who does not come.
    if (!isLastAction) {
        description->OnActivityCancelled(*gameActor);
    }
}

int WelcomeFriendActivityDescription::Priority() const {
    return ActivityPriorities::WELCOME_FRIEND_PRIORITY;
}

ActorActivity* WelcomeFriendActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<WelcomeFriendActivity>();
}

Ptr<WelcomeFriendActivityDescription> WelcomeFriendActivity::TryCreateWelcomeActivity(
    const SocialCharacterInterface& initiator, const SocialCharacterInterface& receiver) {
    const TriggerRequest request{
        .type = AnimationTriggerType::Social,
        .tags = {AnimationTagName::Welcome},
        .maxRelationshipLevel = Utils::ActorActivityUtils::GetRelationshipLevel(initiator, receiver),
    };
    GameActor* guest = initiator.GetGameActor();
    SocialInteractor first{guest, std::nullopt, guest->SelectRandomMatchingTrigger(request)};
    SocialInteractor second{receiver.GetGameActor(), std::nullopt, nullptr};
    // The arriving guest is the host of the meeting in terms of cells: he stays where he is, even
    // at a door, and the one he visits walks to him.
    if (!first.triggerDescription ||
        !TryAssignSocialInteractorPositions(first, guest->GetGridPosition(), /*mayHostBlockDoor=*/true, second)) {
        return nullptr;
    }
    // The answer is picked last, once a greeting and two cells are certain.
    second.triggerDescription = SelectAnswer(*second.gameActor, *first.triggerDescription);
    return Make<WelcomeFriendActivityDescription>(first, second);
}

int QuestInteractionActivityDescription::Priority() const {
    return ActivityPriorities::QUEST_INTERACTION_PRIORITY;
}
