#include "game/server/RegisterServer.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/MessagePoll.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/login/UserManager.h"
#include "game/server/menus/ServerErrorButtons.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/RegisterRecords.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/saves/GameSaver.h"
#include "game/server/saves/GameSerializerProducer.h"
#include "game/server/storage/DataStorageComponent.h"

void RegisterServer() {
    RegisterRecords();
    RegisterLoginNodes();
    RegisterComponent<ServerManager>("ServerManager");
    RegisterComponent<UserManager>("UserManager");
    RegisterComponent<ServerErrorDialogMenu>("ServerErrorDialogMenu");
    RegisterComponent<ServerErrorConfirmButton>("ServerErrorConfirmButton");
    RegisterComponent<ServerErrorEmailSupportButton>("ServerErrorEmailSupportButton");
    XmlToTypeMappings::AddMapping<ServerSettingsDescription>("serverSettings");
    RegisterComponent<DataStorageComponent>("DataStorageComponent");
    RegisterComponent<BrindlecupDataStorageComponent>("BrindlecupDataStorageComponent");
    RegisterComponent<BrindlecupGameSerializerProducer>("BrindlecupGameSerializerProducer");
    RegisterComponent<GameSaver>("GameSaver");
    RegisterComponent<ValidationManager>("ValidationManager");
    RegisterComponent<MessagePoll>("MessagePoll");
}
