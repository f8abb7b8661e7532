#include "game/server/RegisterServer.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/RegisterRecords.h"
#include "game/server/saves/GameSaver.h"
#include "game/server/saves/GameSerializerProducer.h"
#include "game/server/storage/DataStorageComponent.h"

void RegisterServer() {
    RegisterRecords();
    XmlToTypeMappings::AddMapping<ServerSettingsDescription>("serverSettings");
    RegisterComponent<DataStorageComponent>("DataStorageComponent");
    RegisterComponent<BrindlecupDataStorageComponent>("BrindlecupDataStorageComponent");
    RegisterComponent<BrindlecupGameSerializerProducer>("BrindlecupGameSerializerProducer");
    RegisterComponent<GameSaver>("GameSaver");
    RegisterComponent<ValidationManager>("ValidationManager");
}
