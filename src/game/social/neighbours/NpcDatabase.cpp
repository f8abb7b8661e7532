/*
 * Finds the characters of the neighbourhood by user id and lists those that the friend bar may
 * show. The descriptions are fetched once, on construction, while availability is worked out on
 * each call for the time given.
 */
#include "game/social/neighbours/NpcDatabase.h"

#include "game/actors/characters/NpcManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/server/records/FriendNodes.h"

NpcDatabase::NpcDatabase() : npcDescriptions(DescriptionDatabase::FindDescriptions<NpcDescription>()) {}

// Reverses UserId: "12" becomes 12 and is looked up, while text that gives no number yields null.
NpcDescription* NpcDatabase::FindNpcDescriptionById(std::string_view userId) const {
    const std::optional<int> id = ParseInt(userId);
    return id ? DescriptionDatabase::FindDescription<NpcDescription>(*id) : nullptr;
}

NpcDescription* NpcDatabase::FindFirstNpcDescription() const {
    return npcDescriptions.empty() ? nullptr : npcDescriptions.front().Get();
}

std::string NpcDatabase::FindFirstNpcId() const {
    const NpcDescription* first = FindFirstNpcDescription();
    return first ? first->UserId() : "";
}

bool NpcDatabase::IsAvailableInFriendBar(const NpcDescription& npc, DateTime now) const {
    // A character without times has no time limit.
    return npc.inFriendBar && npc.AreRequirementsSatisfied() && (!npc.times || npc.times->GetActiveTime(now));
}

std::vector<std::string> NpcDatabase::GetFriendBarNpcIds(DateTime now) const {
    std::vector<std::string> ids;
    for (const NpcDescription* npc : npcDescriptions) {
        if (IsAvailableInFriendBar(*npc, now)) {
            ids.push_back(npc->UserId());
        }
    }
    return ids;
}

std::vector<Ptr<FriendNode>> NpcDatabase::GetFriendBarNpcFriendNodes(DateTime now) const {
    std::vector<Ptr<FriendNode>> nodes;
    for (const std::string& id : GetFriendBarNpcIds(now)) {
        // The ids were just made from listed descriptions, so each leads back to its description
        // before it is dereferenced.
        nodes.emplace_back(NpcManager::Instance()->GetNpcFriendNode(*FindNpcDescriptionById(id)));
    }
    return nodes;
}
