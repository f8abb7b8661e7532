#pragma once

#include <vector>

#include "game/actors/animation/TriggerDescription.h"
#include "game/actors/behaviours/ActorComponentFor.h"

class DefaultCustomizationDescription;
class GameActorItemNode;

/// <animationTrigger>, among those that a character refuses.
class ForbiddenTriggerDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    GameActorAnimationTrigger triggerName = GameActorAnimationTrigger::Invalid;
};

/// <npcBehaviour>: one of the game's own characters, the looks that it may have and what it can play.
class NpcComponentDescription : public ItemComponentDescription, public AnimationTriggersInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    const TriggerDescriptions* Triggers() const override;
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const override;
    bool IsTriggerValid(const TriggerDescription& trigger) const override;

    /// The looks that it may wear today: the season's, if it takes them, or else its own.
    std::vector<Ptr<DefaultCustomizationDescription>> CurrentLooks() const;
    /// The record of one of its looks, drawn at random.
    Ptr<GameActorItemNode> CreateGameActorItemNode() const;

    int animationTriggersId = 0;
    /// Above 0, the season's looks of that id take the place of its own.
    int seasonCustomizationId = 0;
    std::vector<Ptr<DefaultCustomizationDescription>> defaultCustomizationDescriptions;
    std::vector<Ptr<AnimationTagDescription>> forbiddenAnimationTags;
    std::vector<Ptr<ForbiddenTriggerDescription>> forbiddenAnimationTriggers;
};

/// Dresses an actor that appears without clothes.
class NpcBehaviour : public ActorBehaviour {
public:
    /// Gives the actor one of these looks. Without any, nothing happens.
    static void Dress(GameActor& actor, const std::vector<Ptr<DefaultCustomizationDescription>>& looks);

    void OnStarted() override;
};

using NpcComponent = ActorComponentFor<NpcBehaviour>;
