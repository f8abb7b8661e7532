/*
 * Declares the fields of the player market, the characters' market and the world market, and
 * registers their classes. A market answer wraps one MarketNode, or a list that pairs each market
 * with a friend record; each MarketNode in turn holds its sales, and a sale holds its buyer. The
 * two market item records extend ItemNode and keep an AppointmentNode for their refresh.
 */
#include "game/server/records/MarketNodes.h"

#include "game/server/records/FriendNodes.h"
#include "game/server/records/RecordFields.h"

void BuyerNode::DeclareFields(RecordFields& fields) {
    // A null userId is left out but npcId is always written, so a purchase by a player gives
    // {"userId":"...","npcId":0}.
    fields.Add("userId", userId);
    fields.Add("npcId", npcId);
}

void SaleNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("count", count);
    fields.Add("price", price);
    fields.Add("startTime", startTime);
    fields.Add("npcBuyTime", npcBuyTime);
    fields.Add("slotId", slotId);
    // A null buyer leaves the key out, and reading a sale without the key keeps the buyer null, so
    // the unsold state survives a save.
    fields.Add("buyer", buyer);
}

void MarketNode::DeclareFields(RecordFields& fields) {
    fields.Add("freeSlots", freeSlots);
    fields.Add("friendSlots", friendSlots);
    fields.Add("premiumSlots", premiumSlots);
    fields.Add("active", active);
    // A list of sales here, but a flag under the same key in MarketNpcSaleNode.
    fields.Add("complete", complete);
    fields.Add("userId", userId);
}

void MarketFriendNode::DeclareFields(RecordFields& fields) {
    fields.Add("friendNode", friendNode);
    fields.Add("marketNode", marketNode);
}

void SingleMarketResponseNode::DeclareFields(RecordFields& fields) {
    // The fields of the general server answer come from the base; the market is added beside them.
    ServerResponseNode::DeclareFields(fields);
    fields.Add("market", market);
}

void MultipleMarketsResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("markets", markets);
}

void MarketNpcSaleNode::DeclareFields(RecordFields& fields) {
    fields.Add("saleId", saleId);
    fields.Add("complete", complete);
}

void MarketNpcItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // A null appointment is left out, so a reader must be ready for a record without a timer.
    fields.Add("refreshSalesAppointment", refreshSalesAppointment);
    fields.Add("currentSales", currentSales);
}

void MarketWorldItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("refreshAppointment", refreshAppointment);
    fields.Add("userIds", userIds);
}

void RegisterMarketNodes() {
    RegisterRecord<BuyerNode>("BuyerNode");
    RegisterRecord<SaleNode>("SaleNode");
    RegisterRecord<MarketNode>("MarketNode");
    RegisterRecord<MarketFriendNode>("MarketFriendNode");
    // Answers are written with "_t", but a reader that asks for this very class also accepts one
    // without it.
    RegisterRecord<SingleMarketResponseNode, ServerResponseNode>("SingleMarketResponseNode");
    RegisterRecord<MultipleMarketsResponseNode, ServerResponseNode>("MultipleMarketsResponseNode");
    RegisterRecord<MarketNpcSaleNode>("MarketNpcSaleNode");
    RegisterRecord<MarketNpcItemNode, ItemNode>("MarketNpcItemNode");
    RegisterRecord<MarketWorldItemNode, ItemNode>("MarketWorldItemNode");
}
