/*
 * Works out how many seconds from now each kind of bingo notice should come, and registers the
 * kinds under their XML names. A kind asks the manager for the running or next event and returns
 * an empty list when nothing applies. Three kinds count timeLeft seconds back from an end, while
 * the start notice falls on the start itself. The kinds keep no event state, so an answer holds
 * only for the moment of the call, but the replacement texts they set are shared with the
 * localisation code.
 */
#include "game/events/bingo/BingoEventNotifications.h"

#include <fmt/format.h>

#include "game/analytics/notifications/NotificationDescription.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

using Utils::LocalizationUtils::SetTempReplacementText;

/// The level whose box the announcement names.
constexpr int kMilestoneLevel = 3;

std::string NameOf(const Description& description) {
    return Utils::LocalizationUtils::Get(description.Name());
}

/// The running event's item, with its board.
const BingoEventItem* ActiveItem() {
    const BingoEventManager* manager = BingoEventManager::Instance();
    const BingoEventItem* item = manager ? manager->activeBingoEventItem.Get() : nullptr;
    // An item without a board counts as no event, which lets callers use the board without a check
    // of their own.
    return item && item->board ? item : nullptr;
}

/// Whether a notice so many seconds from now would come while the fair is still on: once it has ended, its speedy bingo
/// and its boosts are gone with it.
bool ComesBeforeTheEnd(const BingoEventItem& item, double seconds, DateTime now) {
    // The comparison is strict: with 600 seconds left, a notice in 599 seconds passes and one in
    // 600 does not. An item without an expire time counts as having 0 left, so it gets no notice.
    return seconds < item.GetExpireTimeLeftInSeconds(now).value_or(0);
}

/// What the milestone's box offers at best: a building, else a voucher, else nothing.
std::string MilestoneItemName(const BingoEventItemDescription& event) {
    const EventLevelDescription* level = event.GetLevelDescription(kMilestoneLevel);
    const auto* box =
        level ? DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(level->mysteryBoxId) : nullptr;
    // Only the first bucket is looked at; a missing level, box or bucket gives an empty name.
    if (!box || box->buckets.empty() || !box->buckets.front()) {
        return "";
    }
    const ItemDescription* voucher = nullptr;
    for (const BucketLootDescription* loot : box->buckets.front()->loots) {
        const ItemDescription* possible = loot ? loot->GetPossibleItem() : nullptr;
        // A building ends the search at once, while a voucher is only remembered and a later one
        // replaces it. Voucher A, voucher B, building C gives C; without C the answer is B. A null
        // loot fails both casts and is passed over.
        if (dynamic_cast<const BuildingItemDescription*>(possible)) {
            return NameOf(*possible);
        }
        if (dynamic_cast<const VoucherItemDescription*>(possible)) {
            voucher = possible;
        }
    }
    return voucher ? NameOf(*voucher) : "";
}

/// The lead time before an end that a kind tells of.
class TimeLeftNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        NotificationDescription::DeclareFields(fields);
        // Left out of the XML, the lead time stays 0 and the notice aims at the end itself.
        fields.Seconds("timeLeft", timeLeft);
    }

protected:
    double timeLeft = 0;
};

class BingoEventSpeedyBingoExpireSoonNotificationDescription : public TimeLeftNotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        const BingoEventItem* item = ActiveItem();
        const SpeedyBingo* speedy = item ? item->board->speedyBingo.Get() : nullptr;
        if (!speedy || !speedy->HasStarted()) {
            return {};
        }
        const DateTime now = NowUtc();
        const double left = speedy->GetTimeLeft(now);
        // With 900 seconds left and a lead of 300 the notice comes in 600, unless the event ends
        // by then. With 200 left it is too late. Exactly 300 left still gives a notice, with a
        // delay of 0.
        if (left < timeLeft || !ComesBeforeTheEnd(*item, left - timeLeft, now)) {
            return {};
        }
        return {NotifyIn(left - timeLeft)};
    }
};

class BingoEventExpireSoonNotificationDescription : public TimeLeftNotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        const BingoEventItem* item = ActiveItem();
        const std::optional<double> left = item ? item->GetExpireTimeLeftInSeconds(NowUtc()) : std::nullopt;
        // Unlike the speedy bingo's notice, this one needs a delay above 0, so time left equal to
        // the lead gives none.
        if (!left || *left - timeLeft <= 0) {
            return {};
        }
        SetTempReplacementText("eventName", NameOf(*item->description));
        return {NotifyIn(*left - timeLeft)};
    }
};

class BingoEventBoostExpireSoonNotificationDescription : public TimeLeftNotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        const BingoEventItem* item = ActiveItem();
        const DateTime now = NowUtc();
        // The boost description is tested first because the percentage below is read through it.
        // An appointment that has not started or is already completed has no coming end to tell
        // of.
        if (!item || !item->BoostItemDescription() || !item->BoostAppointment().HasStarted() ||
            item->BoostAppointment().IsCompleted(now)) {
            return {};
        }
        const double wait = item->BoostAppointment().GetTimeLeft(now) - timeLeft;
        // The boost can outlast the event: with 1000 seconds of boost, a lead of 100 and 800
        // seconds of event left, the wait of 900 is refused.
        if (wait <= 0 || !ComesBeforeTheEnd(*item, wait, now)) {
            return {};
        }
        // The g format drops trailing zeros, so 25.0 reads as 25 and 12.5 stays 12.5.
        SetTempReplacementText("percentage", fmt::format("{:g}", item->BoostItemDescription()->GetBoostPercentage()));
        return {NotifyIn(wait)};
    }
};

class BingoEventStartsNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        const BingoEventManager* manager = BingoEventManager::Instance();
        DateTime start;
        // The look-up fills in start, which is used only once an event has been found.
        const BingoEventItemDescription* next = manager ? manager->GetNextBingoEventDescription(start) : nullptr;
        if (!next) {
            return {};
        }
        // The item's name is looked up first, since a look-up uses up the placeholders set so far.
        const std::string itemName = MilestoneItemName(*next);
        SetTempReplacementText("eventName", NameOf(*next));
        SetTempReplacementText("itemName", itemName);
        return {NotifyIn((start - NowUtc()).TotalSeconds())};
    }
};

}  // namespace

// The strings have to match the names in the game data, so renaming one means changing both
// places.
void RegisterBingoEventNotifications() {
    using Kinds = NotificationXmlToTypeMappings;
    Kinds::AddMapping<BingoEventSpeedyBingoExpireSoonNotificationDescription>(
        "bingoEventSpeedyBingoExpireSoonNotification");
    Kinds::AddMapping<BingoEventStartsNotificationDescription>("bingoEventStartsNotification");
    Kinds::AddMapping<BingoEventExpireSoonNotificationDescription>("bingoEventExpireSoonNotification");
    Kinds::AddMapping<BingoEventBoostExpireSoonNotificationDescription>("bingoEventBoostExpireSoonNotification");
}
