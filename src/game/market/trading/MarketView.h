#pragma once

#include <vector>

#include "engine/base/Handles.h"

class BuyerNode;
class MarketNode;
class SaleNode;

/// The player's own market as the game holds it: his slot counts, and his sales on offer and those bought but not yet
/// collected.
class MarketView {
public:
    /// Takes both lists and the slot counts of the record; a list it lacks is empty.
    void RefreshMarketView(const MarketNode& market);
    /// A copy of its slot, goods and price, unless a sale of that slot is there already.
    void AddActiveSale(const SaleNode& sale);
    void AddCompleteSale(const SaleNode& sale, BuyerNode* buyer);
    void RemoveActiveSale(int slotId);
    void RemoveCompleteSale(int slotId);
    void IncrementPremiumSlots() { ++premiumSlots; }
    /// Saturates, since the counts come from the server.
    int GetTotalSlots() const;

    int freeSlots = 0;
    int friendSlots = 0;
    int premiumSlots = 0;
    std::vector<Ptr<SaleNode>> activeSales;
    std::vector<Ptr<SaleNode>> completeSales;
};
