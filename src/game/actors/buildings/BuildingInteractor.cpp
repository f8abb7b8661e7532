#include "game/actors/buildings/BuildingInteractor.h"

#include "game/actors/GameActor.h"

BuildingInteractor::BuildingInteractor(GameActor* gameActor, TriggerDescription* walkTrigger, AnimationTags triggerTags)
    : gameActor(gameActor), walkTrigger(walkTrigger), triggerTags(std::move(triggerTags)) {}
