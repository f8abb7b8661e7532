/*
 * Implements rewards that consist of one number: splitting, merging, multiplying and saving all
 * work on amount. Subclasses supply what differs through hooks, such as CreateLootReward for a
 * piece of their own class and WriteLootValueRewardNode for the record that receives the count.
 */
#include "game/items/rewards/LootValueReward.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/base/Text.h"
#include "game/analytics/DeltaDnaAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/foundation/utils/StringUtils.h"
#include "game/items/Counts.h"
#include "game/server/records/LootNodes.h"
#include "game/server/saves/BinaryStream.h"

LootValueReward::LootValueReward(int amount, int valuePerRewardlet)
    : amount(amount), valuePerRewardlet(valuePerRewardlet) {}

LootRewards LootValueReward::CreateRewardletLootRewards() {
    LootRewards pieces;
    // With 120 in pieces of 50, left runs 120, 70, 20 and the pieces are 50, 50 and 20. An amount
    // of 0 or less gives none. valuePerRewardlet must be above 0, or left never shrinks.
    for (int left = amount; left > 0; left -= valuePerRewardlet) {
        pieces.push_back(CreateLootReward(std::min(left, valuePerRewardlet)));
    }
    return pieces;
}

bool LootValueReward::MergeFrom(const LootReward& other) {
    // Only the very same class merges, coins with coins, which also makes the cast below valid.
    if (typeid(*this) != typeid(other)) {
        return false;
    }
    amount = Utils::MathUtils::SafeAddIntValue(amount, static_cast<const LootValueReward&>(other).amount);
    return true;
}

bool LootValueReward::Multiply(int factor) {
    amount = SaturatingProduct(amount, factor);
    return true;
}

void LootValueReward::WriteSaveData(BinaryWriter& writer) {
    LootReward::WriteSaveData(writer);
    writer.WriteInt32(amount);
}

void LootValueReward::ReadSaveData(BinaryReader& reader) {
    LootReward::ReadSaveData(reader);
    amount = reader.ReadInt32();
}

Ptr<Utils::JsonNode> LootValueReward::WriteSaveData() {
    const Ptr<LootValueRewardNode> node = WriteLootValueRewardNode();
    // A kind without a record gives no node, and the null is returned as it is.
    if (node) {
        node->count = amount;
    }
    return node;
}

void LootValueReward::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<LootValueRewardNode>(record);
    amount = node.count;
    // The hook runs after amount is set, so a subclass can rely on it.
    ReadLootValueRewardNode(node);
}

std::string LootValueReward::TextWithAmount(const char* textId) const {
    return Utils::LocalizationUtils::GetWithAmount(textId, amount);
}

std::string LootValueReward::TextWithoutAmount(const char* textId) {
    // Trim must run before the capitalising, which would otherwise meet the space that the blank
    // amount leaves in front.
    Utils::LocalizationUtils::SetTempReplacementText("amount", "");
    // "%amount% monedas" leaves a word that began in the middle of a sentence; alone, it is a name.
    return Utils::StringUtils::CapitalizeFirst(Trim(Utils::LocalizationUtils::Get(textId)));
}

void LootValueReward::AddEarnedCurrency(AnalyticsEvent* event, DeltaDnaVirtualResourceName currency) const {
    if (auto* playerEvent = As<DeltaDnaAnalyticsEvent>(event)) {
        playerEvent->AddEarnedVirtualCurrency(currency, amount);
    }
}
