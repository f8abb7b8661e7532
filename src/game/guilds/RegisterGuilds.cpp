#include "game/guilds/RegisterGuilds.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildNodes.h"

void RegisterGuilds() {
    XmlToTypeMappings::AddMapping<GuildSettingsDescription>("guildSettings");
    XmlToTypeMappings::AddMapping<LeagueDescription>("league");
    RegisterGuildNodes();
    RegisterComponent<GuildManager>("GuildManager");
}
