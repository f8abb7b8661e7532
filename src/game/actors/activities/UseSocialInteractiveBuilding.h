#pragma once

#include "engine/base/DateTime.h"
#include "game/actors/activities/UseInteractiveBuilding.h"

class LocalPlayer;

/// Queue it on the first actor, which puts it at the front of the second's queue. It ends for both at once.
class UseSocialInteractiveBuildingDescription : public UseInteractiveBuildingDescription {
public:
    UseSocialInteractiveBuildingDescription(BuildingInteractor* first, BuildingInteractor* second, bool randomStart);

    BuildingInteractor& GetBuildingInteractor(const GameActor& actor) const;
    BuildingInteractor& GetOtherBuildingInteractor(const GameActor& actor) const;
    /// Lets each of the two teleport when it is far from the building.
    void AllowTeleportation();

    int Priority() const override;
    bool UsesAnchor(const ArcadeAnchor* anchor) const override;
    bool IsSameActivity(const ActorActivityDescription* other) const override;
    void OnActivityCancelled(GameActor& gameActor) override;
    void OnActivityQueued(GameActor& gameActor) override;

    const Ptr<BuildingInteractor> secondInteractor;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// Two actors share a building, and step onto their anchors together.
class UseSocialInteractiveBuilding : public UseInteractiveBuilding {
public:
    /// Both give null when there is no room for two. What they give already holds the first anchor, so queue it or
    /// cancel it. The first looks for a partner and a building itself.
    static Ptr<UseSocialInteractiveBuildingDescription> TryCreateActivity(LocalPlayer* player, DateTime now,
                                                                          BuildingInteractor* interactor,
                                                                          const BuildingSearch& search);
    static Ptr<UseSocialInteractiveBuildingDescription> TryCreateActivity(GameActor& first, GameActor& second,
                                                                          InteractiveBuilding& building,
                                                                          const AnchorTriggerData& anchorTrigger,
                                                                          bool randomStart);

    BuildingInteractor& Interactor() const override;
    GameActor* GetSocialPartner() const override;

protected:
    void OnRemoved() override;
    bool TryEnsureAnchor() override { return Interactor().anchor && GetSocialPartner(); }
    void OnArrivalQueued() override;
    void OnBeforeAttachToAnchorActionQueued() override;

private:
    UseSocialInteractiveBuildingDescription& Shared() const;
};
