#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

class ActorActivityDescription;
class AvatarActivityDescription;
class AvatarBehaviour;
class LocalPlayer;

using AvatarActivities = std::vector<Ptr<AvatarActivityDescription>>;
using AvatarActivityXmlToTypeMappings = DescriptionXmlToTypeMappings<AvatarActivityDescription>;

/// Who asks an entry of a tree, and when.
struct ActivityChoice {
    /// The one whose world is shown.
    LocalPlayer* player;
    AvatarBehaviour& avatar;
    DateTime now;
    /// How many entries were available one level up.
    std::size_t parentAvailableCount = 0;
};

/// An entry of the tree from which an avatar chooses what to do next. It keeps no state, so one tree serves all.
class AvatarActivityDescription : public Description, public Utils::IWeightableFloat {
public:
    void DeclareFields(XmlFields& fields) override;
    float GetWeight() const override { return weight; }

    virtual bool IsAvailable(const ActivityChoice&) const { return weight > 0; }
    /// Null for a failed try.
    virtual Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const = 0;

    /// The first T from here down, depth first, or null.
    template <class T>
    const T* GetAvatarActivity() const {
        return As<T>(FindFirst(IsDescriptionOf<T>));
    }
    virtual const AvatarActivityDescription* FindFirst(DescriptionTest test) const;

private:
    float weight = 0;
};

/// Picks one of its available children by weight.
class AvatarActivityBranchDescription : public AvatarActivityDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    AvatarActivities GetAvailableActivityLeaves(const ActivityChoice& choice) const;

    bool IsAvailable(const ActivityChoice& choice) const override;
    Ptr<ActorActivityDescription> CreateActivity(const ActivityChoice& choice) const override;
    const AvatarActivityDescription* FindFirst(DescriptionTest test) const override;

private:
    AvatarActivities activityLeaves;
};

/// <activityTree>: the root.
class AvatarActivityTreeDescription : public AvatarActivityBranchDescription {};

class AvatarActivityLeafDescription : public AvatarActivityDescription {};
