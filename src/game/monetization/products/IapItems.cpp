/*
 * Keeps the player's record of granted store purchases and answers questions about it. New records
 * enter through TryFulfillTransaction, which refuses a known transaction id, or directly through
 * FullfillTransaction, which does not look. Both append to one list, and the queries for the
 * latest or the first purchase rely on that order. Times are stored as milliseconds since the
 * epoch, with 0 standing for no time. The list is saved and restored as a whole with the item.
 */
#include "game/monetization/products/IapItems.h"

#include <algorithm>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/server/records/PurchaseNodes.h"

using Utils::TimeUtils::GetMillisecondsSinceEpoch;

IAPDescription* IapItem::GetIapDescription() const {
    return As<IAPDescription>(description);
}

int IapItem::GetTotalUSD() const {
    // Whole cents, so nothing is rounded: 3 items at 499 make 1497. The price is the product's
    // own, not that of a product linked by a discount.
    return GetIapDescription()->defaultUSD * GetItemCount();
}

Ptr<ItemNode> IapItem::WriteSaveDataImpl() {
    return Make<IapItemNode>();
}

Ptr<Item::BaseItem> IapTransactionDescription::CreateItem() {
    return Make<IapTransactionItem>(this);
}

IapTransactionItem* IapTransactionItem::Of(const LocalPlayer* player) {
    return player ? As<IapTransactionItem>(player->FindItem(ZarvoConstants::IAP_TRANSACTION_ID)) : nullptr;
}

bool IapTransactionItem::IsTransactionFulfilled(const OptionalText& transactionId) const {
    return std::ranges::any_of(fulfilledTransactions,
                               [&](const auto& record) { return record->transactionId == transactionId; });
}

// True means that the id was new and is now on record, so a purchase reported twice gets true only
// the first time.
bool IapTransactionItem::TryFulfillTransaction(int iapId, const OptionalText& transactionId) {
    if (IsTransactionFulfilled(transactionId)) {
        return false;
    }
    FullfillTransaction(iapId, transactionId, NowUtc());
    return true;
}

void IapTransactionItem::FullfillTransaction(int iapId, const OptionalText& transactionId, DateTime now) {
    const auto record = Make<FulfilledTransactionNode>();
    record->iapId = iapId;
    record->transactionId = transactionId;
    record->time = GetMillisecondsSinceEpoch(now);
    // Appending keeps the newest record at the end, where GetLatestTransactions and
    // GetTimeSinceLastTransaction look for it.
    fulfilledTransactions.push_back(record);
}

IapTransactionItem::Transactions IapTransactionItem::GetLatestTransactions(int amount) const {
    // The clamp keeps the start inside the list. With 5 records, an amount of 3 gives the last
    // three, 9 gives all five, and a negative amount gives none.
    return {fulfilledTransactions.end() - std::clamp(amount, 0, GetFulfilledCount()), fulfilledTransactions.end()};
}

IapTransactionItem::Transactions IapTransactionItem::GetPricePointTransactions(int pricePoint) const {
    Transactions found = fulfilledTransactions;
    std::erase_if(found, [&](const auto& record) {
        const auto* product = DescriptionDatabase::FindDescription<IAPDescription>(record->iapId);
        // The price is looked up in the present game data, not in the record, so a changed price
        // moves old purchases to the new price point. Records whose product no longer exists are
        // left out.
        return !product || product->defaultUSD != pricePoint;
    });
    return found;
}

IapTransactionItem::Transactions IapTransactionItem::GetTransactionsWithinPeriod(DateTime start, DateTime end) const {
    Transactions found = fulfilledTransactions;
    std::erase_if(found, [&](const auto& record) {
        // A half-open range lets periods follow each other without overlap: a purchase at the very
        // moment where one ends and the next starts counts only in the second.
        return record->time < GetMillisecondsSinceEpoch(start) || record->time >= GetMillisecondsSinceEpoch(end);
    });
    return found;
}

std::optional<TimeSpan> IapTransactionItem::GetTimeSinceTransaction(DateTime now, int index) const {
    if (index < 0 || index >= GetFulfilledCount() || fulfilledTransactions[index]->time == 0) {
        return std::nullopt;
    }
    const auto then = static_cast<double>(fulfilledTransactions[index]->time);
    // Subtracting as doubles allows a negative result, for a record that is later than the given
    // time.
    return TimeSpan::FromMilliseconds(static_cast<double>(GetMillisecondsSinceEpoch(now)) - then);
}

std::optional<TimeSpan> IapTransactionItem::GetTimeSinceFirstTransaction(DateTime now) const {
    return GetTimeSinceTransaction(now, 0);
}

std::optional<TimeSpan> IapTransactionItem::GetTimeSinceLastTransaction(DateTime now) const {
    // For an empty list the index is -1, which the range check turns into no value.
    return GetTimeSinceTransaction(now, GetFulfilledCount() - 1);
}

Ptr<ItemNode> IapTransactionItem::WriteSaveDataImpl() {
    const auto node = Make<IapTransactionItemNode>();
    node->fulfilledTransactions = fulfilledTransactions;
    return node;
}

void IapTransactionItem::ReadSaveDataImpl(const ItemNode& record) {
    fulfilledTransactions = RecordAs<IapTransactionItemNode>(record).fulfilledTransactions;
    // The queries read each record without a null check, so empty entries have to go here, before
    // they run.
    std::erase_if(fulfilledTransactions, [](const auto& transaction) { return !transaction; });
}
