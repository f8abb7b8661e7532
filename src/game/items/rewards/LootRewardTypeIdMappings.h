#pragma once

#include <typeinfo>

#include "game/items/rewards/LootReward.h"

/// Which class of reward a saved form stands for.
class LootRewardTypeIdMappings {
public:
    static constexpr int kNoId = 0;

    /// The binary type id of exactly the reward's class.
    static int GetIdFromType(const LootReward& reward);
    /// Those of the rewards that can be read back from the binary form.
    static LootRewards WithTypeId(LootRewards rewards);
    /// Both give an empty reward, or null when no class is known.
    static Ptr<LootReward> CreateInstanceFromId(int id);
    static Ptr<LootReward> CreateInstanceFromNode(const LootRewardNode& node);

    /// For a Register function: records of this class are read back.
    template <class Node, class Reward>
    static void AddRecordMapping() {
        AddRecordMapping(typeid(Node), []() -> Ptr<LootReward> { return Make<Reward>(); });
    }

private:
    static void AddRecordMapping(const std::type_info& nodeClass, Ptr<LootReward> (*create)());
};
