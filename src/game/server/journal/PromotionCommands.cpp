/*
 * Records daily rewards, gifts, the advent calendar, mystery boxes, VIP status, offers, ads and
 * rating prompts in the journal. Each method wraps its arguments in one JournalCommand and gives
 * it to Record, so entries keep the order of the calls. Outcomes such as the loot drawn are
 * decided by the caller and only written down here.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/server/journal/JournalCommand.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/PurchaseNodes.h"

// The quest rewards default to null in the declaration, so they go through AddIfGiven. The reward
// itself is required.
void ValidationManager::ClaimDailyReward(const LootRewardNode* reward, const LootsNode* questRewards) {
    Record(JournalCommand("ClaimDailyReward").Add("reward", reward).AddIfGiven("questRewards", questRewards));
}

void ValidationManager::ClaimMultiplierDailyReward(const LootRewardNode* reward) {
    Record(JournalCommand("ClaimMultiplierDailyReward").Add("reward", reward));
}

void ValidationManager::PurchaseDailySpin() {
    Record(JournalCommand("PurchaseDailySpin"));
}

void ValidationManager::StartDelayGift(int id) {
    Record(JournalCommand("StartDelayGift").Add("id", id));
}

void ValidationManager::ClaimDelayGift(int id) {
    Record(JournalCommand("ClaimDelayGift").Add("id", id));
}

// The caller supplies the start time; it is separate from the "time" that the batch stamps on the
// entry.
void ValidationManager::StartAdventCalendar(DateTime startTime) {
    Record(JournalCommand("StartAdventCalendar").Add("startTime", startTime));
}

void ValidationManager::EndAdventCalendar() {
    Record(JournalCommand("EndAdventCalendar"));
}

void ValidationManager::CollectAdventCalendarGift(int giftId) {
    Record(JournalCommand("CollectAdventCalendarGift").Add("giftId", giftId));
}

void ValidationManager::BuyAdventCalendarGift(int giftId) {
    Record(JournalCommand("BuyAdventCalendarGift").Add("giftId", giftId));
}

// The loot is already chosen when this is called: lootId reports the result, and nothing is drawn
// here.
void ValidationManager::PurchaseMysteryBox(int mysteryBoxId, int lootId) {
    Record(JournalCommand("PurchaseMysteryBox").Add("mysteryBoxId", mysteryBoxId).Add("lootId", lootId));
}

void ValidationManager::AddViewedMysteryBox(int mysteryBoxId) {
    Record(JournalCommand("AddViewedMysteryBox").Add("mysteryBoxId", mysteryBoxId));
}

void ValidationManager::QualifyVip() {
    Record(JournalCommand("QualifyVip"));
}

// The id is 64 bits wide; keep it so on the way here, since narrowing it to int could change its
// value.
void ValidationManager::ConfirmVip(std::int64_t csId) {
    Record(JournalCommand("ConfirmVip").Add("csId", csId));
}

void ValidationManager::AcceptVipInvitation() {
    Record(JournalCommand("AcceptVipInvitation"));
}

void ValidationManager::PostponeVipInvitation() {
    Record(JournalCommand("PostponeVipInvitation"));
}

void ValidationManager::AddIapPackState(int iapPackId) {
    Record(JournalCommand("AddIapPackState").Add("iapPackId", iapPackId));
}

void ValidationManager::StartIapPackState(int iapPackId) {
    Record(JournalCommand("StartIapPackState").Add("iapPackId", iapPackId));
}

// The entry carries the state being entered and not the one being left. It holds no iapPackId
// either, unlike the two commands above.
void ValidationManager::EnterIapPackStateMachineState(int stateId, DateTime iapPackStartTime, int maxPricePoint) {
    Record(JournalCommand("EnterIapPackStateMachineState")
               .Add("stateId", stateId)
               .Add("iapPackStartTime", iapPackStartTime)
               .Add("maxPricePoint", maxPricePoint));
}

void ValidationManager::UpdateIapIndicator(const IapIndicatorItemNode* iapIndicator) {
    Record(JournalCommand("UpdateIapIndicator").Add("iapIndicator", iapIndicator));
}

// The key is "loot" here, but "questRewards" in the two billboard commands below.
void ValidationManager::CompleteVideoAd(const LootsNode* loot) {
    Record(JournalCommand("CompleteVideoAd").Add("loot", loot));
}

// Null is not accepted here, unlike in ClaimDailyReward; a tap that granted nothing passes an
// empty LootsNode.
void ValidationManager::TapPartnerBillboard(const LootsNode* questRewards) {
    Record(JournalCommand("TapPartnerBillboard").Add("questRewards", questRewards));
}

void ValidationManager::ViewBillboardVideo(const LootsNode* questRewards) {
    Record(JournalCommand("ViewBillboardVideo").Add("questRewards", questRewards));
}

void ValidationManager::PostponeRateOurApp() {
    Record(JournalCommand("PostponeRateOurApp"));
}

void ValidationManager::DismissRateOurApp() {
    Record(JournalCommand("DismissRateOurApp"));
}
