/*
 * Loads the market's settings from two child elements and gives the rest of the game one read-only
 * record. Get returns a reference in every case, so callers need no null check.
 */
#include "game/market/trading/MarketSettingsDescription.h"

#include "engine/base/PerRun.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/costs/CostGroupDescription.h"

const MarketSettingsDescription& MarketSettingsDescription::Get() {
    if (const auto* settings = DescriptionDatabase::FindDescription<MarketSettingsDescription>(ID)) {
        return *settings;
    }
    // In this fallback the numbers are 0 and the cost list is empty, so CreateRandomSales, for
    // one, finds no slots and makes no offers.
    return PerRun<MarketSettingsDescription>();
}

void MarketSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    // Names inside the block belong to this child element, so a setting moved between the two
    // elements in the data must move between the two blocks as well.
    fields.Within("sharedSettings", [&](XmlFields& shared) {
        shared.Attribute("cancelSaleCashPrice", cancelSaleCashPrice, 0);
        shared.Attribute("maxPremiumSlots", maxPremiumSlots, 0);
        shared.Attribute("refreshWorldSalesCashPrice", refreshWorldSalesCashPrice, 0);
        shared.Attribute("initialFreeSlots", initialFreeSlots, 0);
        shared.Attribute("maxFriendSlots", maxFriendSlots, 0);
        shared.Attribute("createSaleMinItemCount", createSaleMinItemCount, 0);
        shared.Attribute("createSaleMaxItemCount", createSaleMaxItemCount, 0);
        shared.Attribute("createSaleMinItemPrice", createSaleMinItemPrice, 0);
        shared.Attribute("marketNpcSlotsCount", marketNpcSlotsCount, 0);
        shared.Children("unlockPremiumSlotCost", unlockPremiumSlotCosts);
    });
    fields.Within("clientSettings", [&](XmlFields& client) {
        client.Attribute("inviteSlotsCount", inviteSlotsCount, 0);
        client.Attribute("minFriendsEntries", minFriendsEntries, 0);
        client.Attribute("tradingDataExpirationTime", tradingDataExpirationTime, 0);
        client.Attribute("refreshWorldPremiumEnabled", refreshWorldPremiumEnabled, false);
    });
}

CostGroupDescription* MarketSettingsDescription::GetPremiumSlotCost(int premiumSlots) const {
    // The argument is the number of slots already bought and serves as the index: with two costs
    // listed, 0 gives the first, 1 the second and 2 null. Negative values are turned away before
    // the cast, which would make them huge.
    if (premiumSlots < 0 || premiumSlots >= static_cast<int>(unlockPremiumSlotCosts.size())) {
        return nullptr;
    }
    return unlockPremiumSlotCosts[static_cast<std::size_t>(premiumSlots)].Get();
}
