#pragma once

#include <vector>

#include "game/actors/animation/TriggerDescription.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"

class ActorActionPlayAnimationTriggerDescription;
class ActorActivity;
class AvatarBehaviour;
class BuildingInteractor;
class GameActor;
class InteractiveBuildingComponent;
class InteractiveBuildingData;
class InteractiveBuildingDescription;

/// A building that actors walk up to and use. Its model holds the anchors, and the list of what can be done at them.
class InteractiveBuilding : public BuildingComponentBehaviour {
public:
    /// Those that stand on unlocked ground, in order of arrival.
    static std::vector<InteractiveBuilding*> InteractiveBuildings();

    /// Of the present model; an empty one when that has none.
    InteractiveBuildingData& GetInteractiveBuildingData() const;
    InteractiveBuildingDescription* GetInteractiveBuildingDescription() const;
    bool IsBuildingInsideUnlockedBounds() const;
    /// Whether there is anything to do at it now.
    virtual bool IsActive() const { return true; }

    std::vector<ArcadeAnchor*> GetAllAnchors() const;
    /// Without those on the far side of a wall.
    virtual std::vector<ArcadeAnchor*> GetFreeAnchors() const;
    ArcadeAnchor* GetRandomFreeAnchor() const;
    bool HasReservedAnchor() const;
    /// Told by an anchor in its object when an actor reserves it.
    void NoteReservation(ArcadeAnchor& anchor);
    TriggerDescription* SelectTrigger(const GameActor& actor, const TriggerRequest& request) const;

    // The building's own steps of a use, which it queues on the activity.

    virtual void CreateBuildingEnterInteraction(ActorActivity& activity, BuildingInteractor& interactor,
                                                bool randomStart);
    virtual ActorActionPlayAnimationTriggerDescription* CreateInteractionAction(ActorActivity& activity,
                                                                                BuildingInteractor& interactor,
                                                                                bool randomStart);
    virtual void CreateBuildingExitInteraction(ActorActivity& activity, BuildingInteractor& interactor);
    /// Shows whether it is in use.
    virtual void RefreshActiveState(GameActor* actor);
    static bool IsAvatarChangingBackToDefaultOutfit(const AvatarBehaviour* avatar,
                                                    const std::vector<OutfitType>& outfits);

    /// Sends the player's avatar here, turning somebody out if need be, and says whether the tap was taken.
    bool TryCreateLocalPlayerCharacterInteraction(const AnimationTags& tags);
    void BounceBuilding();

    void OnCreated() override;
    void OnDestroyed() override;

    /// Not yet set in OnCreated.
    Ptr<InteractiveBuildingComponent> itemComponent;

protected:
    void QueueActiveStateRefresh(ActorActivity& activity);

private:
    void OnExpansionUnlocked();
    bool TrySendAvatar(GameActor& avatar, const TriggerRequest& request);

    mutable Ref<InteractiveBuildingData> interactiveBuildingData;
    /// The model in which that was looked up.
    mutable Ref<SceneObject> searchedContent;
    /// Those that were reserved since it last looked, so that an idle actor who weighs a thousand buildings need not
    /// search each one's model. Some may be free again, or gone.
    mutable std::vector<Ref<ArcadeAnchor>> reservedAnchors;
};
