#include "game/events/RegisterEvents.h"

#include "game/events/bingo/RegisterBingo.h"

void RegisterEvents() {
    RegisterBingo();
}
