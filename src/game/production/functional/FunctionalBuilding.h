#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/actors/buildings/InteractiveBuilding.h"

class CatCafeComponent;
class FunctionalBuildingComponent;
class FunctionalBuildingDescription;
class LocalPlayer;

namespace Item {
class BuildableBuildingComponent;
}

/// A functional building in the world. It shows the working model while it works, a countdown on a tap, and a badge
/// once it can be collected; in a friend's world it offers help instead. Actors use it only while it works.
class FunctionalBuilding : public InteractiveBuilding {
public:
    static constexpr std::string_view kUIAnchorName = "ArcadeUIAnchor";

    FunctionalBuildingComponent& component() const;
    FunctionalBuildingDescription& functionalBuildingDescription() const;

    bool IsActive() const override;
    std::vector<ArcadeAnchor*> GetFreeAnchors() const override;
    bool HasHelped(const std::string& userId) const;
    bool ProcessClick() override;

    void RefreshBuilding();
    void RefreshIcons();
    void RefreshCollectIcon();
    void RefreshHelpIcon();
    void ResetUIAnchorName();
    /// The activation menu calls this once the building has been stocked.
    void OnExternalActivation() { OnActivated(); }

    void OnStarted() override;
    void OnDestroyed() override;

    Event<FunctionalBuilding*> DeactivationEvent;

protected:
    virtual void Start();
    virtual void Collect();
    virtual void ShowMenu();
    virtual void OnActivated();
    virtual void OnDeactivated();

    Ptr<Item::BuildableBuildingComponent> buildableBuildingComponent;
    Ref<SceneObject> indicator;
    Ref<SceneObject> collectionIndicator;
    Ref<SceneObject> helpIndicator;
    Ref<SceneObject> helpedIndicator;

private:
    Task WaitForDeactivation();
    void StartDeactivationTimer();
    bool IsFriendWorld() const;
    bool IsNpcWorld() const;
    SceneObject* CreateBadge(std::string_view badgeTemplate);
    void ShowTimerBadge();
    /// A friend's help that comes while a badge is shown takes its place among the portraits at once.
    void RefreshHelperPortraits();

    TaskHandle deactivationTimer;
    /// The owner whose help messages the badges show, in his own world.
    Ref<LocalPlayer> owner;
};

/// The cat café, whose cats play along when somebody comes in and when he leaves.
class CatCafeBuilding : public FunctionalBuilding {
public:
    CatCafeComponent& cafeComponent() const;

    ActorActionPlayAnimationTriggerDescription* CreateInteractionAction(ActorActivity& activity,
                                                                        BuildingInteractor& interactor,
                                                                        bool randomStart) override;
    void CreateBuildingExitInteraction(ActorActivity& activity, BuildingInteractor& interactor) override;
};
