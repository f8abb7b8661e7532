/*
 * Grants, splits, multiplies and saves a list of rewards. The granting methods move the list out
 * of `rewards` before they touch the player, so granting twice credits nothing the second time.
 * AddToPlayer applies each reward directly, while the pending methods announce the valid rewards
 * first and then hand them to the player to be applied later. The binary and JSON save methods
 * work on the same list through the static helpers.
 */
#include "game/items/rewards/Loots.h"

#include <utility>

#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/server/records/LootNodes.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

/// Tells the game of each reward that is valid, before any is credited, and returns those.
LootRewards Announce(const LootRewards& rewards, LootContext& context, AnalyticsEvent* eventSource) {
    LootRewards valid;
    for (LootReward* reward : rewards) {
        if (reward && reward->IsValid(context)) {
            valid.emplace_back(reward);
            reward->NotifyEarnEvent(*context.player, eventSource);
        }
    }
    return valid;
}

}  // namespace

Ptr<LootsNode> Loots::WriteLootsNode(const LootRewards& lootRewards) {
    const auto node = Make<LootsNode>();
    for (LootReward* reward : lootRewards) {
        if (const Ptr<LootRewardNode> saved = LootReward::WriteReward(reward)) {
            node->rewards.push_back(saved);
        }
    }
    return node;
}

void Loots::WriteRewards(const LootRewards& lootRewards, BinaryWriter& writer) {
    // The filter runs before the count is written, so the count matches the rewards that follow.
    // ReadRewards relies on that to know where the list ends.
    const LootRewards readable = LootRewardTypeIdMappings::WithTypeId(lootRewards);
    writer.WriteInt32(static_cast<int>(readable.size()));
    for (LootReward* reward : readable) {
        LootReward::WriteReward(*reward, writer);
    }
}

LootRewards Loots::ReadRewards(BinaryReader& reader) {
    LootRewards read;
    // A count of zero or less reads nothing.
    for (int remaining = reader.ReadInt32(); remaining > 0; --remaining) {
        read.push_back(LootReward::ReadReward(reader));
    }
    return read;
}

void Loots::AddToPlayer(LocalPlayer& player, AnalyticsEvent* eventSource) {
    for (LootReward* reward : std::exchange(rewards, {})) {
        // Each reward is checked after the ones before it were added. Announce instead checks the
        // whole list before anything is credited.
        if (reward && reward->IsValid(player)) {
            reward->AddToPlayer(player);
            reward->NotifyEarnEvent(player, eventSource);
        }
    }
}

void Loots::AddRewardsToPlayer(const std::function<bool(LootReward&)>& matchReward, LocalPlayer& player,
                               AnalyticsEvent* eventSource) {
    Loots matching;
    // Rewards that do not match go back into the emptied list in their old order, and null entries
    // stay there too. A match that turns out not to be valid is dropped with `matching`.
    for (LootReward* reward : std::exchange(rewards, {})) {
        (reward && matchReward(*reward) ? matching.rewards : rewards).emplace_back(reward);
    }
    matching.AddToPlayer(player, eventSource);
}

LootRewards Loots::AddPendingRewardsToPlayer(LocalPlayer& player, AnalyticsEvent* eventSource,
                                             LootContext* lootContext) {
    const Ptr<LootContext> context = lootContext ? Ptr<LootContext>(lootContext) : Make<LootContext>(player);
    // The announcement uses the player of the context, and the next line uses `player`, so a
    // context passed in must belong to the same player.
    const LootRewards granted = Announce(std::exchange(rewards, {}), *context, eventSource);
    player.AddPendingLootRewards(granted, context);
    return granted;
}

LootRewards Loots::CreateRewardletRewards(LocalPlayer& player, AnalyticsEvent* eventSource) {
    return CreateRewardletRewards(*Make<LootContext>(player), eventSource);
}

LootRewards Loots::CreateRewardletRewards(LootContext& context, AnalyticsEvent* eventSource) {
    LootRewards pieces;
    // Rewards are announced whole and split afterwards, so the earn event is notified once per
    // reward and not once per piece.
    for (LootReward* reward : Announce(std::exchange(rewards, {}), context, eventSource)) {
        const LootRewards split = reward->CreateRewardletLootRewards();
        pieces.insert(pieces.end(), split.begin(), split.end());
    }
    context.player->AddPendingLootRewards(pieces, &context);
    return pieces;
}

void Loots::Multiply(int factor) {
    if (factor < 2) {
        return;
    }
    // Looping over a copy keeps the clones appended below from being visited, and keeps the loop
    // valid when `rewards` reallocates. With factor 3, a reward that cannot grow gets two clones,
    // which makes three in all.
    for (LootReward* reward : LootRewards(rewards)) {
        if (!reward || reward->Multiply(factor)) {
            continue;
        }
        for (int copies = 1; copies < factor; ++copies) {
            rewards.push_back(reward->Clone());
        }
    }
}

void Loots::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    WriteRewards(rewards, writer);
}

void Loots::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    // An empty saved list leaves the present rewards in place.
    if (LootRewards read = ReadRewards(reader); !read.empty()) {
        rewards = std::move(read);
    }
}

Ptr<Utils::JsonNode> Loots::WriteSaveData() {
    return WriteLootsNode(rewards);
}

void Loots::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<LootsNode>(record);
    if (node.rewards.empty()) {
        return;
    }
    // A record with entries replaces the list even when none of them can be read back, which
    // leaves it empty.
    rewards.clear();
    for (const LootRewardNode* saved : node.rewards) {
        if (const Ptr<LootReward> reward = LootReward::ReadReward(saved)) {
            rewards.push_back(reward);
        }
    }
}
