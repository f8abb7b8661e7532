/*
 * Registers the three timed events by calling the registration function of each in turn.
 */
#include "game/events/RegisterEvents.h"

#include "game/events/bingo/RegisterBingo.h"
#include "game/events/chefchallenge/RegisterChefChallenge.h"
#include "game/events/community/RegisterCommunity.h"

void RegisterEvents() {
    RegisterBingo();
    RegisterChefChallenge();
    RegisterCommunity();
}
