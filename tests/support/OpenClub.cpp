/*
 * Writes an open club straight into the server's store with the leader already in place, then
 * waits until the running game knows of it.
 */
#include "tests/support/OpenClub.h"

#include "app/LocalBackend.h"
#include "backend/store/Clubs.h"
#include "game/guilds/GuildManager.h"
#include "tools/drive/Driver.h"

std::string FoundAnOpenClub(Driver& game, LocalBackend& backend, const std::string& leader, std::string_view name) {
    std::string id;
    backend.server.WithStore([&](Backend::Store& store) {
        // The id is empty if the store refuses the club.
        id = Backend::Clubs::Create(store, name, OpenClubSettings(), leader, 1).value_or("");
    });
    GuildManager::Instance()->GetPlayerGuildInfo();
    game.WaitUntil([] { return GuildManager::Instance()->IsPlayerInGuild(); }, "the club");
    return id;
}
