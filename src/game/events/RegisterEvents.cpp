#include "game/events/RegisterEvents.h"

#include "game/events/bingo/RegisterBingo.h"
#include "game/events/chefchallenge/RegisterChefChallenge.h"

void RegisterEvents() {
    RegisterBingo();
    RegisterChefChallenge();
}
