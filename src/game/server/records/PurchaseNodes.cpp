/*
 * Links the records of store purchases, offer packs, free offers, video ads and the rating dialog
 * to their JSON keys and registers the classes. The item records start with ItemNode's fields and
 * mostly hold lists of small nested records, which have no item fields of their own. Both levels
 * need registering, the list's owner and its entries.
 */
#include "game/server/records/PurchaseNodes.h"

#include "game/server/records/LootNodes.h"
#include "game/server/records/RecordFields.h"

void FulfilledTransactionNode::DeclareFields(RecordFields& fields) {
    fields.Add("iapId", iapId);
    // Text that may be absent, whereas iapId says which product was bought; two purchases of one
    // product share the iapId.
    fields.Add("transactionId", transactionId);
    fields.Add("time", time);
}

void IapTransactionItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // The order of the list carries meaning: with entries at times 100 and 200, one made at 250
    // belongs at the end.
    fields.Add("fulfilledTransactions", fulfilledTransactions);
}

void IapIndicatorNode::DeclareFields(RecordFields& fields) {
    fields.Add("iapId", iapId);
    fields.Add("lastDisplayTime", lastDisplayTime);
}

void IapIndicatorItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("iapIndicators", iapIndicators);
}

void IapPackStateNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("startTime", startTime);
}

void IapPackStateMachineStateNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    // The key differs from the startTime of a pack state, and the two must not be mixed up when
    // either is renamed.
    fields.Add("iapPackStartTime", iapPackStartTime);
    fields.Add("maxPricePoint", maxPricePoint);
}

void IapPackStatesItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("states", states);
    // One object beside the list of pack states, so the position in the sequence is stored once
    // for the player and not per pack.
    fields.Add("stateMachineState", stateMachineState);
}

void FreeOfferItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("claimCount", claimCount);
}

void VideoAdItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("lastCompleteTime", lastCompleteTime);
    fields.Add("rewardsLeft", rewardsLeft);
}

void RateOurAppItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("count", count);
    fields.Add("cooldown", cooldown);
    fields.Add("displayDialog", displayDialog);
}

void RegisterPurchaseNodes() {
    // IapItemNode adds no keys and uses ItemNode's DeclareFields, but its name must be known for
    // such items to be read as this class.
    RegisterRecord<IapItemNode, ItemNode>("IapItemNode");
    RegisterRecord<FulfilledTransactionNode>("FulfilledTransactionNode");
    RegisterRecord<IapTransactionItemNode, ItemNode>("IapTransactionItemNode");
    RegisterRecord<IapIndicatorNode>("IapIndicatorNode");
    RegisterRecord<IapIndicatorItemNode, ItemNode>("IapIndicatorItemNode");
    RegisterRecord<IapPackStateNode>("IapPackStateNode");
    RegisterRecord<IapPackStateMachineStateNode>("IapPackStateMachineStateNode");
    RegisterRecord<IapPackStatesItemNode, ItemNode>("IapPackStatesItemNode");
    RegisterRecord<FreeOfferItemNode, ItemNode>("FreeOfferItemNode");
    RegisterRecord<VideoAdItemNode, ItemNode>("VideoAdItemNode");
    RegisterRecord<RateOurAppItemNode, ItemNode>("RateOurAppItemNode");
}
