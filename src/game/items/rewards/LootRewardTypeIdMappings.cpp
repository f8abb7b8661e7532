/*
 * Finds the reward class for a saved form through two separate lookups. Binary ids come from a
 * fixed table; JSON node classes come from a map that starts empty and is filled by
 * AddRecordMapping, so a record class must be registered before its records are read.
 */
#include "game/items/rewards/LootRewardTypeIdMappings.h"

#include <typeindex>
#include <unordered_map>

#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/server/records/LootNodes.h"

namespace {

using Factory = Ptr<LootReward> (*)();

struct IdMapping {
    int id;
    const std::type_info* rewardClass;
    Factory create;
};

template <class Reward>
constexpr IdMapping Mapping(int id) {
    return {id, &typeid(Reward), []() -> Ptr<LootReward> { return Make<Reward>(); }};
}

/// These ids are in saves. 1 is set aside for cash, and 3 is no longer used.
constexpr IdMapping kIdMappings[] = {Mapping<LootCoinReward>(2), Mapping<LootExpReward>(4), Mapping<LootItemReward>(5)};

// A static inside a function is made on first use, so registering works at any point of startup.
std::unordered_map<std::type_index, Factory>& TypeMappings() {
    static std::unordered_map<std::type_index, Factory> table;
    return table;
}

}  // namespace

int LootRewardTypeIdMappings::GetIdFromType(const LootReward& reward) {
    for (const IdMapping& mapping : kIdMappings) {
        // Only the exact class counts: a pet reward gets kNoId, although it derives from the item
        // reward with id 5.
        if (*mapping.rewardClass == typeid(reward)) {
            return mapping.id;
        }
    }
    return kNoId;
}

LootRewards LootRewardTypeIdMappings::WithTypeId(LootRewards rewards) {
    // The null test must come first, as the id lookup dereferences the reward.
    std::erase_if(rewards, [](const LootReward* reward) { return !reward || GetIdFromType(*reward) == kNoId; });
    return rewards;
}

Ptr<LootReward> LootRewardTypeIdMappings::CreateInstanceFromId(int id) {
    for (const IdMapping& mapping : kIdMappings) {
        if (mapping.id == id) {
            return mapping.create();
        }
    }
    return nullptr;
}

Ptr<LootReward> LootRewardTypeIdMappings::CreateInstanceFromNode(const LootRewardNode& node) {
    const auto found = TypeMappings().find(typeid(node));
    return found == TypeMappings().end() ? nullptr : found->second();
}

void LootRewardTypeIdMappings::AddRecordMapping(const std::type_info& nodeClass, Factory create) {
    // Registering a node class again replaces its factory.
    TypeMappings()[nodeClass] = create;
}
