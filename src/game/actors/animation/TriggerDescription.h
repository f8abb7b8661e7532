#pragma once

#include <optional>
#include <vector>

#include "game/actors/animation/GameActorAnimationTrigger.h"
#include "game/avatars/OutfitType.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/social/RelationshipLevel.h"

class ArcadeAnchor;
class Fields;
class TriggerDescription;

NAMED_ENUM(AnimationTriggerType, Undefined, Special, Interact, Walk, Social, SocialInteract, IdleStand, ThoughtStand);
NAMED_ENUM(AnimationTagName, Basic, Creativity, Knowledge, Fun, Imagination, Craziness, Passion, Determination, Calm,
           Fury, Melancholy, Confidence, Welcome, Intimate, Nudity, VorlinForbidden);

using AnimationTags = std::vector<AnimationTagName>;
using TriggerDescriptions = std::vector<Ptr<TriggerDescription>>;

/// Asks for animations of some kind. Every field that is left as it is accepts anything.
struct TriggerRequest {
    /// For this very animation, at that anchor.
    static TriggerRequest For(const TriggerDescription& description, ArcadeAnchor* anchor);
    /// For the partner's half of an animation for two.
    static TriggerRequest CreateSocialMatchingRequest(const TriggerDescription& description);

    AnimationTriggerType type = AnimationTriggerType::Undefined;
    GameActorAnimationTrigger trigger = GameActorAnimationTrigger::Invalid;
    /// All of them are required.
    AnimationTags tags{};
    Ref<ArcadeAnchor> anchor{};
    RelationshipLevel maxRelationshipLevel = RelationshipLevel::Invalid;
    /// Without it a building ignores `anchor`.
    bool searchForAnchors = true;
    GameActorAnimationTrigger matchingSocialTrigger = GameActorAnimationTrigger::Invalid;
};

/// <triggerRequest>.
class TriggerRequestDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    TriggerRequest CreateTriggerRequest() const { return request; }

private:
    TriggerRequest request;
};

/// <tag>.
class AnimationTagDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    AnimationTagName tagName = AnimationTagName::Basic;
};

/// What an actor looks for after an interaction: a wash after the toilet.
class ChainedTriggerDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsEmpty() const;

    AnimationTriggerType type = AnimationTriggerType::Undefined;
    GameActorAnimationTrigger trigger = GameActorAnimationTrigger::Invalid;
    AnimationTags triggerTagNames;
};

/// One animation that an actor or a building offers, and when it fits.
class TriggerDescription : public Description, public Utils::IWeightableFloat {
public:
    TriggerDescription() = default;
    explicit TriggerDescription(GameActorAnimationTrigger trigger) : trigger(trigger) {}

    static TriggerDescriptions GetMatchingTriggers(const TriggerDescriptions& triggers, const TriggerRequest& request);

    void DeclareFields(XmlFields& fields) override;
    float GetWeight() const override { return weight; }

    bool MatchesRequest(const TriggerRequest& request) const;
    bool ContainsTagName(AnimationTagName tag) const;
    bool ContainsTagNames(const AnimationTags& tags) const;
    /// In any order.
    bool AreTriggerTagsEqual(const TriggerDescription& other) const;

    AnimationTriggerType type = AnimationTriggerType::Undefined;
    GameActorAnimationTrigger trigger = GameActorAnimationTrigger::Invalid;
    float weight = 1;
    /// At a building, the actor first changes into one of these.
    std::vector<OutfitType> outfits;
    AnimationTags triggerTags;
    Ptr<ChainedTriggerDescription> chainedTrigger;
    RelationshipLevel relationshipLevelRequired = RelationshipLevel::Invalid;
    /// What the partner plays, and at a building where.
    GameActorAnimationTrigger matchingSocialTrigger = GameActorAnimationTrigger::Invalid;
    Ref<ArcadeAnchor> matchingSocialAnchor;
};

/// A trigger description as a template writes it: the attributes `type`, `trigger`, `weight`, `outfits`, `tags`,
/// `relationshipLevelRequired`, `matchingSocialTrigger`, `matchingSocialAnchor`, `chainedType`, `chainedTrigger` and
/// `chainedTags`.
class AuthoredTrigger {
public:
    void DeclareFields(Fields& fields);
    /// Its holder calls this once the fields are set.
    void OnAfterDeserialize();

    Ptr<TriggerDescription> trigger = Make<TriggerDescription>();

private:
    Ptr<ChainedTriggerDescription> chain = Make<ChainedTriggerDescription>();
};

/// <animationTriggers>: all that one kind of character can play.
class AnimationTriggersDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    TriggerDescriptions triggers;
};

/// Offers an actor its animations: one of its behaviours, or one of its item's component descriptions.
class AnimationTriggersInterface {
public:
    virtual ~AnimationTriggersInterface() = default;

    /// Null when it has no list.
    virtual const TriggerDescriptions* Triggers() const = 0;
    virtual TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const = 0;
    virtual bool IsTriggerValid(const TriggerDescription& trigger) const = 0;
};
