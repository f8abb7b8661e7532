/*
 * Gives two kinds of actors their default movement: one follows tagged waypoints at a set speed,
 * the other roams at random inside a rectangle. Each reads its settings from its own description
 * whenever the default activity starts, clears the actor's activities and queues a single new one.
 */
#include "game/actors/townsfolk/WanderingBehaviours.h"

#include "game/actors/GameActor.h"
#include "game/actors/activities/GridPositionProducers.h"
#include "game/actors/activities/WanderingActivities.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/ground/GameGrid.h"

void PedestrianComponentDescription::DeclareFields(XmlFields& fields) {
    DefaultActorComponentDescription::DeclareFields(fields);
    fields.Attribute("waypointTag", waypointTag);
    fields.Attribute("speed", speed);
}

Ptr<Item::ItemComponent> PedestrianComponentDescription::CreateComponent() {
    return Make<PedestrianComponent>(this);
}

void PedestrianBehaviour::OnStarted() {
    // An actor without an animator, such as a plain moving object, still follows its route but has
    // no walk animation to play.
    if (GetGameActor()->GameActorAnimator()) {
        StartTask(GetGameActor()->PlayAnimationTrigger(GameActorAnimationTrigger::Walk));
    }
}

void PedestrianBehaviour::StartDefaultActivity() {
    const auto* route = As<PedestrianComponentDescription>(actorItemComponent->description);
    // Leftover activities would otherwise run before the route, as the new one is queued.
    GetGameActor()->RemoveAllActivities();
    GetGameActor()->QueueActivity(Make<FollowPathWaypointsActorActivityDescription>(route->waypointTag, route->speed));
}

void MoveRandomComponentDescription::DeclareFields(XmlFields& fields) {
    DefaultActorComponentDescription::DeclareFields(fields);
    fields.Attribute("speechGroupId", speechGroupId);
    // Both sizes sit in a nested range element. If it is absent, they keep their 0.
    fields.Within("range", [this](XmlFields& range) {
        range.Attribute("x", rangeX);
        range.Attribute("y", rangeY);
    });
}

Ptr<Item::ItemComponent> MoveRandomComponentDescription::CreateComponent() {
    return Make<MoveRandomComponent>(this);
}

void MoveRandomActorBehaviour::StartDefaultActivity() {
    const auto* settings = As<MoveRandomComponentDescription>(actorItemComponent->description);
    GameActor& actor = *GetGameActor();
    actor.RemoveAllActivities();

    GridRect range(0, 0, settings->rangeX, settings->rangeY);
    // The rectangle is built at the origin and then moved over the actor's present cell, so a
    // later start from another cell shifts the area along with it.
    range.SetCenter(actor.GetGridPosition());
    // Cropping must come after centring. Near the border it cuts off the part outside the grid,
    // which makes the area smaller and no longer centred on the actor.
    range.CropWithin(GameGrid::GetBounds());
    actor.QueueActivity(Make<MoveRandomActorActivityDescription>(Make<RandomGridPositionFromBoundsProducer>(range),
                                                                 /*loopCount=*/0, /*maxDistance=*/0));
}
