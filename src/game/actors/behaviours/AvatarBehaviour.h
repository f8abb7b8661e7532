#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "game/actors/ActorBehaviour.h"
#include "game/actors/animation/TriggerDescription.h"
#include "game/actors/behaviours/CharacterInterfaces.h"

class ActorActivityDescription;
class AvatarActivityTreeDescription;
class InteractiveBuilding;
class RandomAvatarGridPositionProducer;

/// What an avatar or a pet can play, how it moves, and the tree from which it chooses what to do.
class AvatarComponentDescription : public DefaultActorComponentDescription, public AnimationTriggersInterface {
public:
    void DeclareFields(XmlFields& fields) override;

    const TriggerDescriptions* Triggers() const override;
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const override;
    bool IsTriggerValid(const TriggerDescription&) const override { return true; }

    int animationTriggersId = 0;
    /// An empty one when the record has none.
    Ptr<AvatarActivityTreeDescription> activityTree;
    int maxDistanceRandomMovement = 0;
    int maxHistoryActivityCount = 5;
    /// In per cent.
    int changeBackOutfitChance = 0;
    float runSpeed = 2;
    float walkSpeed = 1;
};

/// A character with a life of its own. It appears on a random cell, and whenever it is idle it asks its tree for
/// something that it has not done lately.
class AvatarBehaviour : public DefaultActorBehaviour, public LocomotionInterface, public SocialCharacterInterface {
public:
    AvatarComponentDescription& GetAvatarComponentDescription() const;
    AvatarActivityTreeDescription& ActivityTree() const { return *GetAvatarComponentDescription().activityTree; }
    RandomAvatarGridPositionProducer* GetGridPositionProducer() const { return gridPositionProducer; }
    /// Those that it has used lately.
    const std::vector<Ref<InteractiveBuilding>>& InteractiveBuildingsExcluded() const { return excludedBuildings; }
    bool IsActivityInHistoryQueue(const ActorActivityDescription& activity) const;

    /// Whether its first activity begins part of the way through.
    bool RandomStart() const { return randomStart; }
    void SetRandomStart(bool value) { randomStart = value; }
    void SetIsLocal(bool value) { isLocal = value; }

    void StartDefaultActivity() override;

    float RunSpeed() const override { return GetAvatarComponentDescription().runSpeed; }
    float WalkSpeed() const override { return GetAvatarComponentDescription().walkSpeed; }
    bool IsRunning(int distance, float& speed) const override;

    GameActor* GetGameActor() const override { return DefaultActorBehaviour::GetGameActor(); }
    OptionalText PlayerId() const override { return std::nullopt; }
    bool IsLocal() const override { return isLocal; }
    int MaxSearchDistanceForInteraction() const override;
    bool IsReadyForSocialActivity(LocalPlayer* player) const override;
    CharacterInteractions GetCharacterInteractions() const override { return {}; }
    void RefreshCharacterInteractions(LocalPlayer*) override {}

    void OnStarted() override;

    /// Set only while a thought branch makes an activity.
    std::optional<AnimationTagName> thoughtTagSelected;

protected:
    void CreateGridPositionProducer();

    bool started = false;

private:
    Ptr<ActorActivityDescription> ChooseActivity();
    void RefreshInteractiveBuildingsExcluded();
    void OnActivityRemoved(ActorActivityDescription* activity);

    std::vector<Ref<InteractiveBuilding>> excludedBuildings;
    /// Oldest first.
    std::deque<Ptr<ActorActivityDescription>> historyQueue;
    Ptr<RandomAvatarGridPositionProducer> gridPositionProducer;
    bool randomStart = false;
    bool isLocal = false;
};
