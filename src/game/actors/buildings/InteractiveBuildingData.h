#pragma once

// The parts of a building's model that say how it is used.

#include <vector>

#include "engine/scene/Component.h"
#include "game/actors/animation/TriggerDescription.h"

class GameActor;
class InteractiveBuilding;
class StateAnimator;

/// One thing to do at a building, and where.
class AnchorTriggerData : public AuthoredTrigger {
public:
    void DeclareFields(Fields& fields);
    float GetWeight() const { return trigger->GetWeight(); }
    bool AllowsAnchor(const ArcadeAnchor* anchor) const;

    /// Empty for any anchor.
    std::vector<Ref<ArcadeAnchor>> anchors;
};

/// All that can be done at a building. With an actor, only what that one may play is given.
class InteractiveBuildingData : public Component {
public:
    std::vector<AnchorTriggerData> GetMatchingAnchorTriggers(const TriggerRequest& request) const;
    std::vector<AnchorTriggerData> GetMatchingAnchorTriggers(const GameActor& actor,
                                                             const TriggerRequest& request) const;
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const;
    TriggerDescriptions GetMatchingTriggers(const GameActor& actor, const TriggerRequest& request) const;
    /// With equal chances, whatever the weights; null when none matches.
    TriggerDescription* SelectRandomMatchingTrigger(const GameActor& actor, const TriggerRequest& request) const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

    std::vector<AnchorTriggerData> anchorTriggers;
};

/// Gives the animator beside it a parameter for each anchor, named after that: 1 while it is occupied, else 0.
class InteractiveBuildingActiveState : public Component {
public:
    void Refresh(const InteractiveBuilding& building);

    void OnStarted() override;

private:
    Ref<StateAnimator> animator;
};

/// Shows one object while the building is in use, and another while it is not.
class BasicInteractiveBuildingState : public Component {
public:
    void SetBuildingActive(bool isActive);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> activeBuilding;
    Ref<SceneObject> inactiveBuilding;
};
