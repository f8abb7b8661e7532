#include "app/RegisterAll.h"

#include "game/server/RegisterServer.h"

void RegisterAll() {
    RegisterServer();
}
