/*
 * Measures a cooldown as a moment in time, not as a counter that runs down, so nothing has to tick
 * while a boost recharges. Use spends a boost that was locked beforehand, and the item carries the
 * matching ready time into binary and JSON saves.
 */
#include "game/promotions/boosts/BoostItem.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/promotions/boosts/BoostTargets.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/PromotionNodes.h"
#include "game/server/saves/BinarySaveUtils.h"

void Boost::Initialize(BoostDescription* boostDescription, IDateTimeProvider* clock, DateTime readyAt) {
    description = boostDescription;
    timeProvider = clock;
    timeReady = readyAt;
    isLocked = false;
}

DateTime Boost::Now() const {
    return timeProvider ? timeProvider->NowUtc() : NowUtc();
}

bool Boost::IsCooldownOver() const {
    return timeReady <= Now();
}

TimeSpan Boost::timeRemaining() const {
    return timeReady - Now();
}

void Boost::Recharge() {
    timeReady = Now() + description->cooldown;
}

bool Boost::Use(BoostTarget& target) {
    if (!IsCooldownOver() || !isLocked) {
        return false;
    }
    if (!target.ApplyBoost()) {
        Unlock();
        return false;
    }
    // The new cooldown counts from the moment of use, so a boost that stood ready for hours gains
    // nothing from the wait.
    Recharge();
    Unlock();
    return true;
}

BoostItem::BoostItem(BoostDescription* description) : BaseItem(description) {}

// Turns a remaining time into a moment: with 90 seconds left, readyAt becomes now plus 90 seconds.
// A negative span gives a moment in the past, which reads as ready.
void BoostItem::TakeReadyAtFromDelegate() {
    if (GetCooldownDelegate) {
        readyAt = NowUtc() + GetCooldownDelegate();
    }
}

void BoostItem::WriteSaveDataImpl(BinaryWriter& writer) {
    TakeReadyAtFromDelegate();
    Utils::BinarySaveUtils::WriteDateTime(readyAt, writer);
}

void BoostItem::ReadSaveDataImpl(BinaryReader& reader) {
    readyAt = Utils::BinarySaveUtils::ReadDateTime(reader);
}

Ptr<ItemNode> BoostItem::WriteSaveDataImpl() {
    TakeReadyAtFromDelegate();
    const auto node = Make<BoostItemNode>();
    node->readyAt = Utils::JsonSaveUtils::WriteDateTime(readyAt);
    return node;
}

void BoostItem::ReadSaveDataImpl(const ItemNode& record) {
    if (const auto* node = As<BoostItemNode>(&record)) {
        readyAt = Utils::JsonSaveUtils::ReadDateTime(node->readyAt);
        return;
    }
    // A record of another node type gives no ready time, so a full cooldown starts now; without a
    // description the boost is ready at once.
    const BoostDescription* boost = BoostDescription::Find(description->id);
    readyAt = NowUtc() + (boost ? boost->cooldown : TimeSpan());
}
