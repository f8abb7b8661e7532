#include "app/RegisterAll.h"

#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "game/server/RegisterServer.h"

void RegisterAll() {
    RegisterPhysics();
    RegisterRender();
    RegisterServer();
}
