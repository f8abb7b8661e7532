#pragma once

// The branches and leaves that an activity tree is made of.

#include <optional>

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/AvatarActivityDescription.h"
#include "game/actors/behaviours/AvatarBehaviour.h"

class ThoughtDescription;

/// Always there to fall back on. It tries its children until one gives something.
class AvatarActivityIdleDescription : public AvatarActivityBranchDescription {
public:
    bool IsAvailable(const ActivityChoice&) const override { return true; }
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

/// Available while the actor and somebody else are free to meet.
class AvatarActivitySocialDescription : public AvatarActivityBranchDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsAvailable(const ActivityChoice& choice) const override;

    /// How far away a partner may be.
    int maxAvatarsDistance = 0;
};

/// Available while one of the avatar's thoughts is growing. Its leaves act out the behaviour's `thoughtTagSelected`,
/// which is chosen here unless the caller has set it.
class AvatarActivityThoughtDescription : public AvatarActivityBranchDescription {
public:
    /// The tag that is named like the thought's ingredient. Takes null.
    static std::optional<AnimationTagName> GetThoughtTag(const ThoughtDescription* thought);

    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

/// Only when there was nothing else to choose one level up.
class AvatarActivityIdleBoredDescription : public AvatarActivityLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivityIdleObserveDescription : public AvatarActivityLeafDescription {
public:
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivityIdleRandomWalkDescription : public AvatarActivityLeafDescription {
public:
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivityIdleRandomLoopRandomWalkDescription : public AvatarActivityIdleRandomWalkDescription {};

class AvatarActivityIdleStandDescription : public AvatarActivityLeafDescription {
public:
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivityIdleUseBasicItemDescription : public AvatarActivityLeafDescription {
public:
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivitySocialStandDescription : public AvatarActivityLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivitySocialUseItemDescription : public AvatarActivityLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

/// The base of the leaves that act out a thought. Outside a thought branch they give nothing.
class AvatarActivityThoughtLeafDescription : public AvatarActivityLeafDescription {
public:
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const final;

protected:
    virtual Ptr<ActorActivityDescription> ActOut(const ActivityChoice& choice, AnimationTagName thought) const = 0;
};

class AvatarActivityThoughtSocialStandDescription : public AvatarActivityThoughtLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;

protected:
    Ptr<ActorActivityDescription> ActOut(const ActivityChoice& choice, AnimationTagName thought) const override;
};

class AvatarActivityThoughtSocialUseItemDescription : public AvatarActivityThoughtLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;

protected:
    Ptr<ActorActivityDescription> ActOut(const ActivityChoice& choice, AnimationTagName thought) const override;
};

class AvatarActivityThoughtStandDescription : public AvatarActivityThoughtLeafDescription {
protected:
    Ptr<ActorActivityDescription> ActOut(const ActivityChoice& choice, AnimationTagName thought) const override;
};

class AvatarActivityThoughtUseItemDescription : public AvatarActivityThoughtLeafDescription {
protected:
    Ptr<ActorActivityDescription> ActOut(const ActivityChoice& choice, AnimationTagName thought) const override;
};

class AvatarActivityFunctionalItemDescription : public AvatarActivityLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

class AvatarActivityWorkstationDescription : public AvatarActivityLeafDescription {
public:
    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
};

/// Whether the character's own tree would offer it that kind of leaf now.
template <class Leaf>
bool IsWillingTo(const SocialCharacterInterface& character, LocalPlayer* player, DateTime now) {
    auto* avatar = character.GetGameActor()->Object()->Get<AvatarBehaviour>();
    const Leaf* leaf = avatar ? avatar->ActivityTree().template GetAvatarActivity<Leaf>() : nullptr;
    return leaf && leaf->IsAvailable({player, *avatar, now});
}

void RegisterAvatarActivities();
