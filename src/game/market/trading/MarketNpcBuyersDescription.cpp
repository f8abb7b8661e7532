/*
 * Loads the weighted buyers and picks one at random. Reading builds buyerWeights beside
 * buyerEntries, index for index, so a change to one list needs the same change to the other.
 * SelectRandomBuyer gives an entry's own id, which GetBuyer turns back into the entry; npcId is a
 * separate value.
 */
#include "game/market/trading/MarketNpcBuyersDescription.h"

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

void MarketNpcBuyerEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("weight", weight, 0.0F);
    fields.Attribute("npcId", npcId, 0);
}

void MarketNpcBuyRuleEntry::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("maxPricePercentage", maxPricePercentage, 0);
    fields.Attribute("incrementHours", incrementHours, 0);
}

MarketNpcBuyersDescription* MarketNpcBuyersDescription::Get() {
    return DescriptionDatabase::FindDescription<MarketNpcBuyersDescription>(ID);
}

void MarketNpcBuyersDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("npcBuyer", buyerEntries);
    if (fields.IsReading()) {
        // Null entries must go before the weights are built, since the loops here use each entry
        // unchecked.
        std::erase(buyerEntries, nullptr);
        buyerWeights.clear();
        for (const Ptr<MarketNpcBuyerEntryDescription>& entry : buyerEntries) {
            buyerWeights.push_back(entry->weight);
        }
    }
}

int MarketNpcBuyersDescription::SelectRandomBuyer() {
    if (buyerEntries.empty()) {
        return 0;
    }
    currentBuyerIndex = Utils::RandomUtils::PickRandomWeightEntry(buyerWeights, static_cast<float>(MAX_WEIGHT));
    // An index outside the list falls back to the first entry: with three entries, both -1 and 3
    // become 0.
    if (currentBuyerIndex < 0 || currentBuyerIndex >= static_cast<int>(buyerEntries.size())) {
        currentBuyerIndex = 0;
    }
    return buyerEntries[static_cast<std::size_t>(currentBuyerIndex)]->id;
}

MarketNpcBuyerEntryDescription* MarketNpcBuyersDescription::GetBuyer(int entryId) const {
    for (const Ptr<MarketNpcBuyerEntryDescription>& entry : buyerEntries) {
        if (entry->id == entryId) {
            return entry.Get();
        }
    }
    return nullptr;
}
