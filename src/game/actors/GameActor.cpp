/*
 * Runs an actor's two queues, and places and turns it on the grid. Callers queue descriptions; the
 * late frame asks the default behaviour for work if nothing runs or waits, then starts an activity
 * and after it an action. A running one is watched through its removed event, whose handler clears
 * the current pointer and so makes room for the next. Destruction empties both queues and ends
 * what runs before the actor goes back to its pool or its container is destroyed.
 */
#include "game/actors/GameActor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/actors/AISettings.h"
#include "game/actors/AIUtils.h"
#include "game/actors/ActorBehaviour.h"
#include "game/actors/ActorMover.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/GameActorPool.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

void GameActor::DeclareFields(Fields& fields) {
    fields.Add("hideParts", hideParts);
    fields.Add("shadow", shadow);
}

void GameActor::Initialize(Item::GameActorItem* item, GameGround* worldGround) {
    gameActorItem = item;
    ground = worldGround;
}

ActorDescription* GameActor::GetActorDescription() const {
    return gameActorItem ? gameActorItem->GetActorDescription() : nullptr;
}

SceneObject* GameActor::Container() const {
    return Object()->Parent();
}

void GameActor::OnStarted() {
    if (gameActorItem) {
        SetDefaultOutfit(gameActorItem->outfit);
    }
}

void GameActor::OnLateFrame() {
    if (!currentActivity && activityQueue.empty() && !HasAction()) {
        DefaultActorBehaviour* behaviour = Object()->Get<DefaultActorBehaviour>();
        if (behaviour && behaviour->IsEnabled()) {
            behaviour->StartDefaultActivity();
        }
    }
    // Activities go first, so that actions queued by one that starts here can begin in the same
    // frame.
    TryToStartNextActivityInQueue();
    TryToStartNextActionInQueue();
    // Cleared last, which lets the next frame fire a trigger again.
    triggerFired = false;
}

void GameActor::DestroyGameActor() {
    ForceRemoveAllActions();
    RemoveAllActivities();

    const GameActorPoolElement* element = Object()->Get<GameActorPoolElement>();
    if (element && element->gameActorPool) {
        // Only a borrowed actor is returned, so a second call neither returns it nor announces it
        // again.
        if (element->gameActorPool->ContainsBorrowedObject(this)) {
            element->gameActorPool->ReturnObject(this);
            AnnounceDestruction();
        }
        return;
    }
    // It lasts until the frame ends, and must start nothing meanwhile.
    isBeingDestroyed = true;
    SetEnabled(false);
    Destroy(Container());
}

void GameActor::OnDestroyed() {
    if (isBeingDestroyed) {
        // Somebody may have picked it as a partner in its last frame, and would wait for it for ever.
        RemoveAllQueuedActivities();
    }
    AnnounceDestruction();
}

void GameActor::AnnounceDestruction() {
    DestroyedEvent.Fire(this);
    // A pooled actor is used again, and listeners from its earlier life must not hear of its next
    // end.
    DestroyedEvent.Clear();
}

// Actions.

void GameActor::QueueAction(ActorActionDescription* description) {
    InsertAction(description, static_cast<int>(actionQueue.size()));
}

void GameActor::InsertAction(ActorActionDescription* description, int index) {
    // Any index is accepted: in a queue of two, -1 inserts at 0 and 9 appends at 2.
    actionQueue.emplace(actionQueue.begin() + Clamp<std::ptrdiff_t>(index, 0, std::ssize(actionQueue)), description);
}

void GameActor::InsertAfterAction(ActorActionDescription* description, const ActorActionDescription* insertionPoint) {
    const auto found = std::find(actionQueue.begin(), actionQueue.end(), insertionPoint);
    // When nothing is found in a queue of three, this asks for index 4, which InsertAction clamps
    // to 3.
    InsertAction(description, static_cast<int>(found - actionQueue.begin()) + 1);
}

void GameActor::TryToStartNextActionInQueue() {
    while (!currentAction && !actionQueue.empty()) {
        // This copy keeps the description alive once the queue has let go of it.
        const Ptr<ActorActionDescription> description = actionQueue.front();
        actionQueue.erase(actionQueue.begin());
        ActorAction* action = description->CreateAction(*this);
        // An action can be over before CreateAction returns. Its removed event would then come too
        // early to be heard, so it never becomes current and the loop goes on.
        if (action && !action->IsRemoved()) {
            currentAction = action;
            action->actionRemovedEvent.Subscribe(this, &GameActor::OnActionRemoved);
        }
        ActionStartedEvent.Fire(description);
    }
}

void GameActor::OnActionRemoved(ActorAction* action) {
    action->actionRemovedEvent.Unsubscribe(this, &GameActor::OnActionRemoved);
    // Must be cleared before the next call, which does nothing while there is a current action.
    currentAction = nullptr;
    TryToStartNextActionInQueue();
}

void GameActor::RemoveQueuedAction(int index) {
    if (index >= 0 && index < std::ssize(actionQueue)) {
        actionQueue.erase(actionQueue.begin() + index);
    }
}

void GameActor::RemoveAllActions(bool includeCurrentAction) {
    // Emptied before the cancel, since an action that ends at once would otherwise start the next
    // one from here.
    actionQueue.clear();
    if (includeCurrentAction && currentAction) {
        currentAction->Cancel();
    }
}

void GameActor::RemoveAllActions(const ActionTest& matches) {
    // Matching actions leave the queue first, so the cancel below cannot start one of them. The
    // others stay and follow when the current action ends.
    std::erase_if(actionQueue, [&](ActorActionDescription* queued) { return matches(*queued); });
    if (currentAction && matches(*currentAction->GetDescription())) {
        currentAction->Cancel();
    }
}

void GameActor::ForceRemoveAllActions() {
    actionQueue.clear();
    if (currentAction) {
        // Remove, unlike Cancel, does not leave the action time to finish. The queue is already
        // empty, so OnActionRemoved finds nothing to start.
        currentAction->Remove();
    }
}

ActorActionDescription* GameActor::GetQueuedAction(const ActionTest& matches) const {
    for (ActorActionDescription* queued : actionQueue) {
        if (matches(*queued)) {
            return queued;
        }
    }
    return nullptr;
}

// Activities.

bool GameActor::IsInDefaultActivity() const {
    // An actor with no activity counts as being in its default one.
    return !currentActivity || currentActivity->IsDefaultActivity();
}

void GameActor::QueueActivity(ActorActivityDescription* description) {
    // Tried first, so that a repeat takes over its own place and does not push another activity
    // out of a full queue. A repeat is also placed by priority here, not appended.
    if (!TryMoveSameActivityAtFront(description)) {
        TryFreeSlotInActivityQueue();
        InsertActivity(description, static_cast<int>(activityQueue.size()));
    }
}

void GameActor::QueueActivityAtFront(ActorActivityDescription* description) {
    if (!TryMoveSameActivityAtFront(description)) {
        TryFreeSlotInActivityQueue();
        InsertActivity(description, FindPrioritizedQueueIndex(*description));
    }
}

bool GameActor::TryMoveSameActivityAtFront(ActorActivityDescription* description) {
    // Searches from the back and replaces only the first match. The old one goes through the
    // normal cancellation, with its callback and event.
    for (int index = static_cast<int>(activityQueue.size()) - 1; index >= 0; --index) {
        if (description->IsSameActivity(activityQueue[index])) {
            RemoveQueuedActivity(index);
            // The index is worked out after the removal, which has shifted the queue and may have
            // let listeners change it.
            InsertActivity(description, FindPrioritizedQueueIndex(*description));
            return true;
        }
    }
    return false;
}

void GameActor::TryFreeSlotInActivityQueue() {
    // The last one goes whatever its priority, even if the newcomer's is lower.
    if (std::ssize(activityQueue) >= MAX_ACTIVITY_COUNT) {
        RemoveQueuedActivity(static_cast<int>(activityQueue.size()) - 1);
    }
}

int GameActor::FindPrioritizedQueueIndex(const ActorActivityDescription& description) const {
    // Among equals the newcomer goes first. With priorities 5, 3, 1 waiting, a new 3 at the front
    // first costs the 1 its slot, then lands at index 1, giving 5, new 3, old 3.
    const auto found = std::ranges::find_if(
        activityQueue, [&](ActorActivityDescription* queued) { return queued->Priority() <= description.Priority(); });
    return static_cast<int>(found - activityQueue.begin());
}

void GameActor::InsertActivity(ActorActivityDescription* description, int index) {
    activityQueue.emplace(activityQueue.begin() + index, description);
    description->OnActivityQueued(*this);
}

void GameActor::TryToStartNextActivityInQueue() {
    while (!currentActivity && !activityQueue.empty()) {
        const Ptr<ActorActivityDescription> description = activityQueue.front();
        activityQueue.erase(activityQueue.begin());
        ActorActivity* activity = description->CreateActivity(*this);
        // One that ended during its start is skipped without an event, and the next is tried in
        // the same call.
        if (!activity->IsRemoved()) {
            currentActivity = activity;
            activity->activityRemovedEvent.Subscribe(this, &GameActor::OnActivityRemoved);
            ActivityStartedEvent.Fire(description);
            // Even if a listener has just ended the activity, the next waits for another late
            // frame.
            return;
        }
    }
}

void GameActor::OnActivityRemoved(ActorActivity* activity) {
    activity->activityRemovedEvent.Unsubscribe(this, &GameActor::OnActivityRemoved);
    // Cleared before the event, so listeners find no current activity. Nothing is started here;
    // that is left to OnLateFrame.
    currentActivity = nullptr;
    ActivityRemovedEvent.Fire(activity->GetDescription());
}

void GameActor::RemoveQueuedActivity(int index) {
    if (index < 0 || index >= std::ssize(activityQueue)) {
        return;
    }
    // Held here because the erase drops the queue's own reference, while the callback and the
    // event still need the description.
    const Ptr<ActorActivityDescription> description = activityQueue[index];
    activityQueue.erase(activityQueue.begin() + index);
    description->OnActivityCancelled(*this);
    ActivityCancelledEvent.Fire(description);
}

void GameActor::RemoveAllQueuedActivities() {
    for (int index = static_cast<int>(activityQueue.size()) - 1; index >= 0; --index) {
        // Going backwards keeps the remaining indices valid. If a callback shortens the queue
        // meanwhile, RemoveQueuedActivity ignores an index past its end.
        RemoveQueuedActivity(index);
    }
}

void GameActor::RemoveCurrentActivity() {
    if (currentActivity) {
        currentActivity->Remove();
    }
}

void GameActor::RemoveAllActivities() {
    RemoveAllQueuedActivities();
    RemoveCurrentActivity();
}

void GameActor::RemoveAllActivities(const ActivityTest& matches) {
    for (int index = static_cast<int>(activityQueue.size()) - 1; index >= 0; --index) {
        // A cancellation can come back through a partner and shorten the queue.
        if (index < std::ssize(activityQueue) && matches(*activityQueue[index])) {
            RemoveQueuedActivity(index);
        }
    }
    if (currentActivity && matches(*currentActivity->GetDescription())) {
        currentActivity->Remove();
    }
}

bool GameActor::HasActivityTypeInQueue(const std::type_info& descriptionClass) const {
    return std::ranges::any_of(activityQueue,
                               [&](ActorActivityDescription* queued) { return typeid(*queued) == descriptionClass; });
}

ActorActivityDescription* GameActor::FindActivity(const ActivityTest& matches) const {
    // What runs comes before what waits, and the queue is searched from its front, so the result
    // is the match that is due soonest.
    if (currentActivity && matches(*currentActivity->GetDescription())) {
        return currentActivity->GetDescription();
    }
    for (ActorActivityDescription* queued : activityQueue) {
        if (matches(*queued)) {
            return queued;
        }
    }
    return nullptr;
}

// Position and facing.

GridPosition GameActor::GetGridPosition() const {
    return GameGrid::FromWorldPosition(Object()->Position());
}

void GameActor::SetGridPosition(GridPosition cell) {
    Object()->SetPosition(GetActorPositionFromGridPosition(cell));
}

Vec3 GameActor::GetActorPositionFromGridPosition(GridPosition cell) {
    return GameGrid::ToWorldPosition(cell) + cellCenterOffset;
}

Vec2 GameActor::GetActorPosition2DFromGridPosition(GridPosition cell) {
    return GameGrid::ToWorldPosition2D(cell) + cellCenterOffset2D;
}

GridPosition GameActor::GetMoveTargetGridPosition() const {
    const ActorMover* mover = Object()->Get<ActorMover>();
    // A mover without a path also answers with the cell where the actor stands.
    return mover ? mover->GetTargetGridPosition() : GetGridPosition();
}

GridPosition GameActor::FindClosestWalkableGridPosition(int maxSearchDistance) const {
    return AIUtils::FindClosestWalkableGridPosition(GetGridPosition(), maxSearchDistance);
}

bool GameActor::CanUseTeleportation(GridPosition target) const {
    // A target at exactly the minimum distance qualifies.
    return AIUtils::CalculateSimpleDistance(GetGridPosition(), target) >=
           AISettingsDatabase::Instance().Settings().minDistanceUseTeleportation;
}

void GameActor::FaceAngle(float degrees) {
    Object()->SetLocalEuler({0, degrees, 0});
}

void GameActor::FacePositionDelta(float deltaX, float deltaY) {
    // With x as the first argument, 0 degrees looks along +y of the grid and 90 along +x. A delta
    // of 0, 0 gives 0 degrees.
    FaceAngle(std::atan2(deltaX, deltaY) * kRadiansToDegrees);
}

void GameActor::FaceGridPosition(GridPosition cell) {
    const Vec2 target = GetActorPosition2DFromGridPosition(cell);
    const Vec3 position = Object()->Position();
    FacePositionDelta(target.x - position.x, target.y - position.z);
}

void GameActor::SetFaceDirection(FaceDirection direction) {
    // Screen directions are diagonals of the grid: UP is 45 degrees, DOWN -135, LEFT -45 and RIGHT
    // 135.
    switch (direction) {
        case FaceDirection::UP:
            return FacePositionDelta(1, 1);
        case FaceDirection::DOWN:
            return FacePositionDelta(-1, -1);
        case FaceDirection::LEFT:
            return FacePositionDelta(-1, 1);
        case FaceDirection::RIGHT:
            return FacePositionDelta(1, -1);
    }
    // Reached only by a value outside the named directions.
    FaceAngle(0);
}
