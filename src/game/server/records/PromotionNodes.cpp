/*
 * Declares the JSON keys of daily rewards, gifts, boosts, VIP state and redeemed codes, and
 * registers their classes. The records here are all items: each DeclareFields begins with
 * ItemNode's, then adds the keys of the promotion. Leaving out that first call would drop the
 * fields that an item shares with the others.
 */
#include "game/server/records/PromotionNodes.h"

#include "game/server/records/RandomRewardNodes.h"
#include "game/server/records/RecordFields.h"

void DailyRewardItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("spinCount", spinCount);
    fields.Add("freeSpinTime", freeSpinTime);
    fields.Add("multiplier", multiplier);
    fields.Add("hasSpin", hasSpin);
}

void DelayGiftItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("appointment", appointment);
}

void AdventCalendarItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    // Holds the ids of the gifts already taken, so the count of claimed gifts is the length of the
    // list and the gifts may have been claimed in any order.
    fields.Add("claimedGiftIds", claimedGiftIds);
}

void PrizeTentItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("mysteryBoxItems", mysteryBoxItems);
    // A list of ids beside the boxes themselves, so a box's viewed state is found by looking up
    // its id here, not on the box.
    fields.Add("viewedMysteryBoxIds", viewedMysteryBoxIds);
}

void BoostItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // Stored as a plain time value, unlike the appointments used by the delayed gift and the VIP
    // invitation.
    fields.Add("readyAt", readyAt);
}

void VipItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("confirmed", confirmed);
    fields.Add("invitationPopupAppointment", invitationPopupAppointment);
    fields.Add("showInvitationPopup", showInvitationPopup);
}

void SingleUseCodesItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("codes", codes);
}

void PromoGiftHistoryItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("claimedIds", claimedIds);
}

void RegisterPromotionNodes() {
    RegisterRecord<DailyRewardItemNode, ItemNode>("DailyRewardItemNode");
    RegisterRecord<DelayGiftItemNode, ItemNode>("DelayGiftItemNode");
    RegisterRecord<AdventCalendarItemNode, ItemNode>("AdventCalendarItemNode");
    RegisterRecord<PrizeTentItemNode, ItemNode>("PrizeTentItemNode");
    RegisterRecord<BoostItemNode, ItemNode>("BoostItemNode");
    RegisterRecord<VipItemNode, ItemNode>("VipItemNode");
    RegisterRecord<SingleUseCodesItemNode, ItemNode>("SingleUseCodesItemNode");
    RegisterRecord<PromoGiftHistoryItemNode, ItemNode>("PromoGiftHistoryItemNode");
}
