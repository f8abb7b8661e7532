#include "game/server/RegisterServer.h"

#include "game/server/records/RegisterRecords.h"

void RegisterServer() {
    RegisterRecords();
}
