#pragma once

#include <string>

#include "game/actors/behaviours/ActorComponentFor.h"

/// <pedestrian>, which cars are too.
class PedestrianComponentDescription : public DefaultActorComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// Of the waypoints where it may start.
    std::string waypointTag;
    float speed = 0;
};

class PedestrianBehaviour : public DefaultActorBehaviour {
public:
    void StartDefaultActivity() override;
    void OnStarted() override;
};

using PedestrianComponent = ActorComponentFor<PedestrianBehaviour>;

/// <moveRandomActorBehaviour>. Without a <range> the actor stays where it is.
class MoveRandomComponentDescription : public DefaultActorComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int speechGroupId = 0;
    int rangeX = 0;
    int rangeY = 0;
};

/// Wanders within a rectangle around the cell where it is found idle.
class MoveRandomActorBehaviour : public DefaultActorBehaviour {
public:
    void StartDefaultActivity() override;
};

using MoveRandomComponent = ActorComponentFor<MoveRandomActorBehaviour>;
