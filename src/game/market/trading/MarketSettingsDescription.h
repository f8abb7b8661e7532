#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

class CostGroupDescription;

/// <marketSettings>: the market's balance, in the one record 520001. The values shared with the server sit on its
/// <sharedSettings> child, those of the game alone on <clientSettings>.
class MarketSettingsDescription : public Description {
public:
    static constexpr int ID = 520001;

    /// Description 520001, or settings with every default when the game data has none.
    static const MarketSettingsDescription& Get();

    void DeclareFields(XmlFields& fields) override;

    /// The cost of the premium slot after `premiumSlots` bought ones, or null when none is listed for it.
    CostGroupDescription* GetPremiumSlotCost(int premiumSlots) const;

    int cancelSaleCashPrice = 0;
    int maxPremiumSlots = 0;
    int refreshWorldSalesCashPrice = 0;
    int initialFreeSlots = 0;
    int maxFriendSlots = 0;
    int createSaleMinItemCount = 0;
    int createSaleMaxItemCount = 0;
    /// Per unit, in coins.
    int createSaleMinItemPrice = 0;
    int marketNpcSlotsCount = 0;
    /// The first is the price of the first premium slot, and so on.
    std::vector<Ptr<CostGroupDescription>> unlockPremiumSlotCosts;

    int inviteSlotsCount = 0;
    /// The friends' list is filled up with empty places to at least this many.
    int minFriendsEntries = 0;
    /// In seconds.
    int tradingDataExpirationTime = 0;
    bool refreshWorldPremiumEnabled = false;
};
