#pragma once

#include "game/actors/behaviours/ActorComponentFor.h"
#include "game/actors/behaviours/AvatarBehaviour.h"

struct OnClickResult;

/// <quest> among an actor's components.
class QuestActorComponentDescription : public AvatarComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int questId = 0;
};

/// Shows its quest on a tap, while that is active.
class QuestActorBehaviour : public ActorBehaviour {
public:
    void OnClickThrough(OnClickResult* result);

    void DeclareFields(Fields& fields) override;
};

using QuestActorComponent = ActorComponentFor<QuestActorBehaviour>;
