#include "backend/functions/guilds/GuildStore.h"

#include <limits>

#include "backend/functions/guilds/ClubEvents.h"
#include "backend/store/ChatHistory.h"

namespace Backend::Guilds {

std::vector<Club> All(Store& store) {
    return Clubs::Search(store, "", std::numeric_limits<int>::max());
}

std::optional<Club> ClubOf(Store& store, const std::string& userId) {
    const std::optional<ClubMember> membership = Clubs::MembershipOf(store, userId);
    return membership ? Clubs::Find(store, membership->clubId) : std::nullopt;
}

std::vector<std::string> People(Store& store, const std::string& clubId) {
    std::vector<std::string> people;
    for (const ClubMember& member : Clubs::Members(store, clubId)) {
        people.push_back(member.userId);
    }
    return people;
}

int SizeOf(Store& store, const std::string& clubId) {
    return static_cast<int>(Clubs::Members(store, clubId).size());
}

int RankOf(Store& store, const std::string& clubId, const std::string& userId) {
    const std::optional<ClubMember> membership = Clubs::MembershipOf(store, userId);
    return membership && membership->clubId == clubId ? membership->rank : 0;
}

JsonValue Summary(Store& store, const Club& club) {
    JsonValue node = club.body.IsObject() ? club.body : JsonValue::Object();
    node.Set("id", club.id);
    node.Set("name", club.name);
    JsonValue managers = JsonValue::Array();
    JsonValue members = JsonValue::Array();
    node.Set("leader", "");
    for (const ClubMember& member : Clubs::Members(store, club.id)) {
        if (member.rank >= ClubRanks::kLeader) {
            node.Set("leader", member.userId);
        } else if (member.rank >= ClubRanks::kManager) {
            managers.Add(member.userId);
        } else {
            members.Add(member.userId);
        }
    }
    node.Set("managers", std::move(managers));
    node.Set("members", std::move(members));
    node.Set("points", ClubEvents::ClubPoints(store, club.id));
    return node;
}

JsonValue OwnGuild(Store& store, const Club& club) {
    JsonValue node = Summary(store, club);
    node.Set("channel", ChatHistory::ClubChannel(club.id));
    return node;
}

}  // namespace Backend::Guilds
