#pragma once

#include <functional>
#include <vector>

#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/InteractiveBuildingActivityUtils.h"
#include "game/actors/buildings/InteractiveBuildingData.h"

class Building;
class DressActorActionDescription;
class GameMode;

/// One thing that an actor could do at one building.
struct InteractiveBuildingTrigger {
    /// An empty one stands for GetDefaultWeight.
    using WeightFunction =
        std::function<float(const BuildingInteractor&, const InteractiveBuilding&, const AnchorTriggerData&)>;

    /// The trigger's own, scaled by the avatar's liking for buildings that somebody else is heading for.
    static float GetDefaultWeight(const BuildingInteractor& interactor, const InteractiveBuilding& building,
                                  const AnchorTriggerData& anchorTrigger);

    float GetWeight() const;

    Ptr<BuildingInteractor> interactor;
    Ref<InteractiveBuilding> interactiveBuilding;
    AnchorTriggerData anchorTriggerData;
    WeightFunction weightFunction;
};

/// Which buildings an actor considers, and how it chooses among them.
struct BuildingSearch {
    /// It also says which kind of building is wanted: see IsBuildingOfKind.
    InteractiveBuildingTest test{};
    InteractiveBuildings excluded{};
    InteractiveBuildingTrigger::WeightFunction weightFunction{};
    bool randomStart = false;
};

/// It holds the interactor's anchor and entry cell from when it is queued.
class UseInteractiveBuildingDescription : public ActorActivityDescription {
public:
    UseInteractiveBuildingDescription(BuildingInteractor* interactor, bool randomStart, bool sendAnalyticsEvent);

    bool IsStartingInBuilding();
    virtual bool UsesAnchor(const ArcadeAnchor* anchor) const;

    bool IsSameActivity(const ActorActivityDescription* other) const override;
    void OnActivityCancelled(GameActor& gameActor) override;
    void OnActivityQueued(GameActor& gameActor) override;

    const Ptr<BuildingInteractor> interactor;
    const bool sendAnalyticsEvent;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// An actor goes to an anchor, plays something there and leaves it again. It ends quietly when the building cannot be
/// used any more.
class UseInteractiveBuilding : public ActorActivity {
public:
    using Candidates = std::vector<InteractiveBuildingTrigger>;

    /// Null when no building will do.
    static Ptr<UseInteractiveBuildingDescription> TryCreateActivity(BuildingInteractor* interactor,
                                                                    const BuildingSearch& search);
    static Candidates GetInteractiveBuildingTriggers(BuildingInteractor* interactor,
                                                     const InteractiveBuildings& buildings,
                                                     const TriggerRequest& request,
                                                     const InteractiveBuildingTrigger::WeightFunction& weight = {});
    /// Draws candidates by weight until one has a free anchor, and fills in its interactor.
    static bool TryUseAnyOf(const Candidates& candidates);

    /// That of this activity's own actor.
    virtual BuildingInteractor& Interactor() const;

    bool HasBuildingInteractionStarted() const;
    bool IsPlayingTriggerInsideBuilding() const;
    bool HasPlayedTriggerInsideBuilding() const;
    /// Has an interaction that is playing played once more.
    void TryAddAdditionalPlayAnimationTriggerAction();

protected:
    void StartActivity() override;
    void OnBeforeActionsRemoved() override;
    void OnRemoved() override;

    virtual bool TryEnsureAnchor();
    virtual void OnArrivalQueued() {}
    virtual void OnBeforeAttachToAnchorActionQueued() {}

private:
    UseInteractiveBuildingDescription& Use() const;
    bool IsBuildingAvailable() const;
    bool IsInteractionPossible() const;
    bool TryEnsurePath();
    void QueueArrival();
    void QueueBuildingActions();
    bool IsWaiting(const ActorActionDescription* action) const;

    void WatchEditing();
    void OnGameModeStarted(GameMode* mode);
    void OnBuildingPickedUp(Building* building);
    void OnActionStarted(ActorActionDescription* action);

    Ptr<ActorActionDescription> checkBuildingActionDescription;
    Ptr<ActorActionPlayAnimationTriggerDescription> playBuildingAnimationTriggerAction;
    /// The change back into its own clothes, when the use is cut short.
    Ptr<DressActorActionDescription> initialOutfit;
};
