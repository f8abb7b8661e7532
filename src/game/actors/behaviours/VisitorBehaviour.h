#pragma once

#include <string>

#include "game/actors/behaviours/ActorComponentFor.h"

class FriendNode;
class UserBadge;
struct OnClickResult;

namespace Requirements {
class RequirementGroup;
}

/// <visitor>.
class VisitorComponentDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::string indicatorPrefab;
    /// Strangers come by only while these hold.
    Ptr<Requirements::RequirementGroup> appearRequirements;
};

/// The portrait that floats over a character, with a marker while a quest asks for him.
class VisitorIndicator : public Component {
public:
    void SetPlayerPortraitFriendNode(FriendNode* node);
    void RefreshQuestInteractionContainer();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> questInteractionContainer;
    Ref<UserBadge> playerPortrait;
    Ptr<FriendNode> friendNode;
};

/// Shows whom an actor stands for, and opens his card on a tap.
class VisitorBehaviour : public ActorBehaviour {
public:
    static bool IsNpcFriendNode(const FriendNode& friendNode);

    void Initialize(FriendNode* friendNode);
    /// Both are null until it has been initialised.
    FriendNode* VisitorFriendNode() const { return visitorFriendNode; }
    SceneObject* Indicator() const { return indicator; }
    void RefreshVisitorData();
    void RefreshQuestInteractionContainer();

    void OnClick();
    void OnClickThrough(OnClickResult* result);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool CanVisit() const;

    Ptr<FriendNode> visitorFriendNode;
    Ref<SceneObject> indicator;
};

using VisitorComponent = ActorComponentFor<VisitorBehaviour>;
