#pragma once

#include <string>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"

namespace Item {
class Appointment;
}

namespace Requirements {
class RequirementGroup;
}

/// One <sale> of the characters' market: goods that may fill one of its offer slots.
class MarketNpcSaleDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Only its player-level requirement counts; without one the sale suits every level.
    bool IsPlayerLevelRequirementSatisfied(int level) const;
    bool IsUniqueInCurrentMarket(const std::vector<int>* chosenItemIds) const;
    int GetWeight() const { return weight; }

    int itemId = 0;
    /// The offer slot, from 1.
    int bucketIndex = 0;
    std::string itemName;
    int levelLimit = 0;
    int quantity = 0;
    /// In coins, for the whole sale.
    int price = 0;
    int weight = 0;
    Ptr<Requirements::RequirementGroup> requirements;
};

/// <marketNpc>: the market of the town's own characters, in the one record 500002.
class MarketNpcDescription : public ItemDescription {
public:
    static constexpr int ID = 500002;
    static constexpr int MAX_WEIGHT = 100;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// Null when no sale suits the slot at that level.
    MarketNpcSaleDescription* SelectRandomSaleDescription(int level, int slot,
                                                          const std::vector<int>& chosenItemIds) const;
    MarketNpcSaleDescription* FindSale(int saleId) const;

    /// In seconds: how long one set of offers stays.
    float refreshSaleTime = 0;
    std::vector<Ptr<MarketNpcSaleDescription>> sales;
};

struct MarketNpcSaleItem {
    int saleId = 0;
    bool complete = false;
};

/// The player's offers of the characters' market, renewed on a timer. Every change is journalled.
class MarketNpcItem : public Item::BaseItem {
public:
    explicit MarketNpcItem(ItemDescription* description);

    /// The local player's, or null.
    static MarketNpcItem* GetCurrentNpcMarket();
    /// Adds it with a first set of offers, and journals "CreateMarketNpcItem".
    static MarketNpcItem* CreateNpcMarket();

    MarketNpcDescription* marketNpcDescription() const;
    /// Draws new offers once their time is up; journals the old ones' removal and the new ones.
    bool TryRefreshNpcMarket();
    bool HasActiveSales() const;
    /// One offer per slot, for the player's level; a slot that no sale suits stays empty.
    void CreateRandomSales(int level);
    /// The caller has made sure that the player can pay and hold the goods.
    bool BuyItem(MarketNpcSaleItem& sale, const MarketNpcSaleDescription& saleDescription);

    std::vector<MarketNpcSaleItem> currentSales;
    Ptr<Item::Appointment> refreshSalesAppointment;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void StartOffers();
};
