/*
 * Declares a character that stands in place, together with its XML settings. The behaviour fills
 * three roles: it supplies the default idle activity, answers social queries and reports its
 * movement, which is none. Its answers come from the settings and from the interaction list, which
 * has to be refreshed before it is read.
 */
#pragma once

#include <vector>

#include "game/actors/animation/GameActorAnimationTrigger.h"
#include "game/actors/behaviours/ActorComponentFor.h"
#include "game/actors/behaviours/CharacterInterfaces.h"

class Quest;

namespace Requirements {
class RequirementGroup;
}

/// <npcInteractiveBehaviour>.
class NpcInteractiveComponentDescription : public DefaultActorComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// Also when there are none.
    bool AreAlternativeIdleTriggerRequirementsSatisfied() const;

    std::vector<int> characterInteractionIds;
    GameActorAnimationTrigger defaultIdleTrigger = GameActorAnimationTrigger::Invalid;
    // Takes the place of defaultIdleTrigger as soon as the requirements below are satisfied, which
    // is at once if there are none.
    GameActorAnimationTrigger alternativeIdleTrigger = GameActorAnimationTrigger::Invalid;
    Ptr<Requirements::RequirementGroup> alternativeIdleTriggerRequirements;
    // Finds the friend record in NpcManager and, written as text, serves as the player id. Left
    // out of the XML, it stays 0 and the player id reads "0".
    int npcId = 0;
};

/// A character of the neighbourhood, who stays where he was put and can be tapped like a friend.
class NpcInteractiveBehaviour : public DefaultActorBehaviour,
                                public SocialCharacterInterface,
                                public LocomotionInterface {
public:
    void StartDefaultActivity() override;

    GameActor* GetGameActor() const override { return DefaultActorBehaviour::GetGameActor(); }
    OptionalText PlayerId() const override { return std::to_string(Settings().npcId); }
    bool IsLocal() const override { return false; }
    int MaxSearchDistanceForInteraction() const override { return 0; }
    bool IsReadyForSocialActivity(LocalPlayer* player) const override;
    // Hands out the list from the last refresh, which is empty until OnStarted has made the first
    // one.
    CharacterInteractions GetCharacterInteractions() const override { return characterInteractions; }
    void RefreshCharacterInteractions(LocalPlayer* player) override;

    float RunSpeed() const override { return 0; }
    float WalkSpeed() const override { return 0; }
    // Sets speed to 0 as well as returning false, so the caller's variable is never left unset.
    bool IsRunning(int distance, float& speed) const override;

    void OnStarted() override;

private:
    const NpcInteractiveComponentDescription& Settings() const;
    void WatchQuests();
    void OnQuestStarted(Quest* quest);
    void OnQuestsNotified();

    CharacterInteractions characterInteractions;
};

using NpcInteractiveComponent = ActorComponentFor<NpcInteractiveBehaviour>;
