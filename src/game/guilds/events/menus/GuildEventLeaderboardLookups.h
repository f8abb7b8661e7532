#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/server/records/GuildEventNodes.h"

/// What the club event's screens look up alike: its manager, the running event and the player's club.
namespace GuildEventLeaderboardLookups {

inline GuildEventManager* Events() {
    return GuildEventManager::Instance();
}

inline GuildEventItem* ActiveItem() {
    const GuildEventManager* events = Events();
    return events ? events->activeGuildEventItem() : nullptr;
}

inline GuildEventDescription* ActiveEvent() {
    GuildEventItem* item = ActiveItem();
    return item ? item->guildEventDescription() : nullptr;
}

inline Guild* PlayerGuild() {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds ? guilds->PlayerGuild() : nullptr;
}

/// None for a club without a league.
inline LeagueDescription* FindLeague(int leagueId) {
    return leagueId < 1 ? nullptr : DescriptionDatabase::FindDescription<LeagueDescription>(leagueId);
}

inline Ptr<GuildScoreSnapshotNode> ScoreOf(const GuildSummary& guild) {
    const auto score = Make<GuildScoreSnapshotNode>();
    score->id = guild.guildId;
    score->name = guild.name;
    score->logo = guild.logo;
    score->logoBg = guild.logoBg;
    score->points = guild.points;
    return score;
}

/// A countdown to one of the event's times, in three units at most and never below zero.
inline std::string FormatSeconds(double seconds) {
    return TimeFormatUtils::FormatCountdown(seconds);
}

/// The first T on the component's object or above it.
template <class T>
T* FindOnParents(const Component& component) {
    for (SceneObject* object = component.Object(); object; object = object->Parent()) {
        if (T* found = object->Get<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace GuildEventLeaderboardLookups
