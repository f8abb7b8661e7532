#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Event.h"
#include "game/actors/FaceDirection.h"
#include "game/actors/actions/ActorAction.h"
#include "game/actors/activities/ActorActivity.h"
#include "game/actors/animation/TriggerDescription.h"
#include "game/avatars/Gender.h"
#include "game/world/ground/GridPosition.h"

class ActorDescription;
class AvatarItemDescription;
class BodyParts;
class ClipPlayer;
class GameGround;
class StateAnimator;

namespace Item {
class GameActorItem;
}

/// A character in the world. It runs one activity (a goal) and one action (a step towards it) at a time.
///  - Its object stands in a container, and holds the model, the behaviours, and the running activity and action.
///  - An action that ends starts the next one at once; the next activity waits for the late frame.
///  - The queues are consistent whenever an event is raised, and listeners may change them.
class GameActor : public Component, public AnimationTriggersInterface {
public:
    static constexpr int MAX_ACTIVITY_COUNT = 3;
    static inline const Vec3 cellCenterOffset{0.5f, 0, 0.5f};
    static inline const Vec2 cellCenterOffset2D{0.5f, 0.5f};

    using ActionTest = std::function<bool(ActorActionDescription&)>;
    using ActivityTest = std::function<bool(ActorActivityDescription&)>;

    void Initialize(Item::GameActorItem* item, GameGround* worldGround);
    Item::GameActorItem* GetGameActorItem() const { return gameActorItem; }
    ActorDescription* GetActorDescription() const;
    GameGround* Ground() const { return ground; }
    SceneObject* Container() const;
    /// Sends a pooled actor back to its pool.
    void DestroyGameActor();

    // Actions.

    ActorAction* CurrentAction() const { return currentAction; }
    const std::vector<Ptr<ActorActionDescription>>& ActionQueue() const { return actionQueue; }
    bool HasAction() const { return currentAction || !actionQueue.empty(); }
    bool IsActionQueueEmpty() const { return actionQueue.empty(); }

    void QueueAction(ActorActionDescription* description);
    void InsertAction(ActorActionDescription* description, int index);
    /// Appends when `insertionPoint` is not waiting.
    void InsertAfterAction(ActorActionDescription* description, const ActorActionDescription* insertionPoint);
    /// Starts waiting actions until one stays running. Does nothing while one runs.
    void TryToStartNextActionInQueue();
    void RemoveQueuedAction(int index);
    /// The current action is cancelled, which lets it end gracefully.
    void RemoveAllActions(bool includeCurrentAction);
    void RemoveAllActions(const ActionTest& matches);
    void ForceRemoveAllActions();

    ActorActionDescription* GetQueuedAction(const ActionTest& matches) const;
    template <class T>
    T* GetQueuedAction() const {
        return As<T>(GetQueuedAction([](ActorActionDescription& queued) { return As<T>(&queued) != nullptr; }));
    }
    template <class T>
    std::vector<Ptr<T>> GetQueuedActions() const {
        return DescriptionsOf<T>(actionQueue);
    }

    // Activities. Priority orders the queue, but never interrupts what runs.

    ActorActivity* CurrentActivity() const { return currentActivity; }
    const std::vector<Ptr<ActorActivityDescription>>& ActivityQueue() const { return activityQueue; }
    bool IsInDefaultActivity() const;

    /// Appends, whatever the priority. A waiting activity that is the same is replaced, and a full queue drops its
    /// last.
    void QueueActivity(ActorActivityDescription* description);
    /// The same, but ahead of the first waiting activity whose priority is not higher.
    void QueueActivityAtFront(ActorActivityDescription* description);
    void RemoveQueuedActivity(int index);
    void RemoveAllQueuedActivities();
    void RemoveCurrentActivity();
    void RemoveAllActivities();
    void RemoveAllActivities(const ActivityTest& matches);

    /// Only what waits counts, and only of exactly this class.
    bool HasActivityTypeInQueue(const std::type_info& descriptionClass) const;
    template <class T>
    bool HasCurrentOrInQueueActivity() const {
        return GetCurrentOrInQueueActivity<T>() != nullptr;
    }
    template <class T>
    T* GetCurrentOrInQueueActivity(const std::function<bool(T&)>& matches = {}) const {
        return As<T>(FindActivity([&](ActorActivityDescription& description) {
            T* typed = As<T>(&description);
            return typed && (!matches || matches(*typed));
        }));
    }

    // Position and facing.

    GridPosition GetGridPosition() const;
    void SetGridPosition(GridPosition cell);
    static Vec3 GetActorPositionFromGridPosition(GridPosition cell);
    static Vec2 GetActorPosition2DFromGridPosition(GridPosition cell);
    /// The end of its walk, or else where it stands.
    GridPosition GetMoveTargetGridPosition() const;
    GridPosition FindClosestWalkableGridPosition(int maxSearchDistance) const;
    bool CanUseTeleportation(GridPosition target) const;

    void FaceAngle(float degrees);
    void FacePositionDelta(float deltaX, float deltaY);
    void FaceGridPosition(GridPosition cell);
    void SetFaceDirection(FaceDirection direction);

    // Appearance.

    SceneObject* ActorContent() const { return actorContent; }
    void SetActorContent(SceneObject* content);
    /// Null for a model that cannot be dressed.
    BodyParts* GetBodyParts() const { return bodyParts; }

    Gender GetGender() const;
    /// Journals the change.
    void SetGender(Gender gender);
    bool IsFemale() const { return GetGender() == Gender::FEMALE; }

    OutfitType Outfit() const { return outfit; }
    OutfitType DefaultOutfit() const { return defaultOutfit; }
    void ChangeOutfit(OutfitType value);
    /// It changes into the new one only when it wears the old one.
    void SetDefaultOutfit(OutfitType value);
    void RefreshAvatarItems();
    void ApplyAvatarItems(const std::vector<Ptr<AvatarItemDescription>>& items);
    void ApplyAvatarItem(AvatarItemDescription* item);
    void ApplyAvatarItem(int avatarItemId);
    /// Each goes over those before it. Unknown ids are skipped.
    void ApplyAvatarItemsInTurn(const std::vector<int>& avatarItemIds);
    void RefreshBodySize();
    /// Changes the model, but not the item.
    void SetBodySize(int size);
    /// Dresses a puppet like this actor, in the default outfit unless one is given.
    void SetAvatarOutfit(SceneObject* avatar, std::optional<OutfitType> shownOutfit = {}) const;
    void SetExpression(int index);

    bool IsHidden() const { return hidden; }
    void Hide() { SetVisible(false); }
    void Show() { SetVisible(true); }
    void SetVisible(bool visible);
    void RefreshVisibility();
    /// Switches the whole container on or off.
    void SetActive(bool active);
    bool IsDisabled() const;

    // Animation. At most one trigger is fired on an actor in a frame.

    /// Both may be null.
    StateAnimator* GameActorAnimator() const;
    ClipPlayer* GameActorAnimation() const;

    const TriggerDescriptions* Triggers() const override;
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const override;
    bool IsTriggerValid(const TriggerDescription& trigger) const override;
    /// By weight; null when nothing matches.
    TriggerDescription* SelectRandomMatchingTrigger(const TriggerRequest& request) const;

    bool CanPlayAnimationTrigger() const;
    /// Both end as soon as the trigger has been fired.
    Task PlayAnimationTrigger(GameActorAnimationTrigger trigger);
    Task ForceAnimationTrigger(GameActorAnimationTrigger trigger, float normalizedStartTime);
    Task WaitForAnimationTriggerToStop(GameActorAnimationTrigger trigger);
    bool IsAnimationLooping() const;
    bool IsAnimationPlaying(GameActorAnimationTrigger trigger) const;
    bool IsAnimationPlaying(int stateHash) const;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    /// Also for an action that is over at once.
    Event<ActorActionDescription*> ActionStartedEvent;
    /// A waiting activity has been dropped.
    Event<ActorActivityDescription*> ActivityCancelledEvent;
    /// Neither is raised for an activity that ends during its start.
    Event<ActorActivityDescription*> ActivityRemovedEvent;
    Event<ActorActivityDescription*> ActivityStartedEvent;
    /// Also when it goes back to its pool.
    Event<GameActor*> DestroyedEvent;

private:
    void TryToStartNextActivityInQueue();
    bool TryMoveSameActivityAtFront(ActorActivityDescription* description);
    void TryFreeSlotInActivityQueue();
    int FindPrioritizedQueueIndex(const ActorActivityDescription& description) const;
    void InsertActivity(ActorActivityDescription* description, int index);
    ActorActivityDescription* FindActivity(const ActivityTest& matches) const;
    void OnActionRemoved(ActorAction* action);
    void OnActivityRemoved(ActorActivity* activity);
    void AnnounceDestruction();
    const AnimationTriggersInterface* TriggerSource() const;

    Ptr<Item::GameActorItem> gameActorItem;
    Ref<GameGround> ground;
    std::vector<Ref<SceneObject>> hideParts;
    Ref<SceneObject> shadow;

    Ref<ActorAction> currentAction;
    std::vector<Ptr<ActorActionDescription>> actionQueue;
    Ref<ActorActivity> currentActivity;
    std::vector<Ptr<ActorActivityDescription>> activityQueue;

    bool isBeingDestroyed = false;
    bool triggerFired = false;
    mutable Ref<const AnimationTriggersInterface> triggerSource;
    mutable Ref<StateAnimator> gameActorAnimator;
    mutable Ref<ClipPlayer> gameActorAnimation;

    bool hidden = false;
    Ref<SceneObject> actorContent;
    Ref<BodyParts> bodyParts;
    /// Neither is an outfit until the actor has started.
    OutfitType outfit{};
    OutfitType defaultOutfit{};
};
