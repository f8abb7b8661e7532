#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/ResponseNodes.h"

#include <cstdint>

class FriendNode;

/// The player or character who bought a sale.
class BuyerNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText userId;
    int npcId = 0;
};

class SaleNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The item on sale.
    int id = 0;
    int count = 0;
    int price = 0;
    std::int64_t startTime = 0;
    /// From when a character may buy it.
    std::int64_t npcBuyTime = 0;
    int slotId = 0;
    /// Null while unsold.
    Ptr<BuyerNode> buyer;
};

/// One player's market stall.
class MarketNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int freeSlots = 0;
    int friendSlots = 0;
    int premiumSlots = 0;
    RecordList<Ptr<SaleNode>> active;
    /// Sold, but not yet collected.
    RecordList<Ptr<SaleNode>> complete;
    OptionalText userId;
};

class MarketFriendNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<FriendNode> friendNode;
    Ptr<MarketNode> marketNode;
};

class SingleMarketResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<MarketNode> market;
};

class MultipleMarketsResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<MarketFriendNode>> markets;
};

class MarketNpcSaleNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int saleId = 0;
    bool complete = false;
};

/// The characters' market.
class MarketNpcItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> refreshSalesAppointment;
    RecordList<Ptr<MarketNpcSaleNode>> currentSales;
};

/// The players on show in the world market.
class MarketWorldItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> refreshAppointment;
    RecordList<std::string> userIds;
};

void RegisterMarketNodes();
