#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/social/neighbours/NpcDescription.h"

class FriendNode;

/// The characters of the neighbourhood. The first is the default one, whose world a visit shows.
class NpcDatabase : public Database {
public:
    NpcDatabase();
    static NpcDatabase& Instance() { return GetInstance<NpcDatabase>(); }

    const std::vector<Ptr<NpcDescription>>& NpcDescriptions() const { return npcDescriptions; }
    /// Null for the id of a real player.
    NpcDescription* FindNpcDescriptionById(std::string_view userId) const;
    bool IsNpc(std::string_view userId) const { return FindNpcDescriptionById(userId) != nullptr; }
    /// Null and empty when there is no character.
    NpcDescription* FindFirstNpcDescription() const;
    std::string FindFirstNpcId() const;

    bool IsAvailableInFriendBar(const NpcDescription& npc, DateTime now) const;
    std::vector<std::string> GetFriendBarNpcIds(DateTime now) const;
    std::vector<Ptr<FriendNode>> GetFriendBarNpcFriendNodes(DateTime now) const;

private:
    std::vector<Ptr<NpcDescription>> npcDescriptions;
};
