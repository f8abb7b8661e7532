#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "game/items/BaseItem.h"

class FulfilledTransactionNode;
class IAPDescription;

/// A store product that the player has bought.
class IapItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    IAPDescription* GetIapDescription() const;
    /// In US cents.
    int GetTotalUSD() const;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
};

/// <iapTransaction>
class IapTransactionDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

/// Every store transaction that has been granted to the player, oldest first.
class IapTransactionItem : public Item::BaseItem {
public:
    using Transactions = std::vector<Ptr<FulfilledTransactionNode>>;
    using BaseItem::BaseItem;

    /// Null until the player's first purchase.
    static IapTransactionItem* Of(const LocalPlayer* player);

    bool IsTransactionFulfilled(const OptionalText& transactionId) const;
    /// False when it is recorded already.
    bool TryFulfillTransaction(int iapId, const OptionalText& transactionId);
    void FullfillTransaction(int iapId, const OptionalText& transactionId, DateTime now);

    int GetFulfilledCount() const { return static_cast<int>(fulfilledTransactions.size()); }
    const Transactions& GetAllTransactions() const { return fulfilledTransactions; }
    Transactions GetLatestTransactions(int amount) const;
    Transactions GetPricePointTransactions(int pricePoint) const;
    /// The end is not included.
    Transactions GetTransactionsWithinPeriod(DateTime start, DateTime end) const;

    // None without such a record, or for one without a time.
    std::optional<TimeSpan> GetTimeSinceTransaction(DateTime now, int index) const;
    std::optional<TimeSpan> GetTimeSinceFirstTransaction(DateTime now) const;
    std::optional<TimeSpan> GetTimeSinceLastTransaction(DateTime now) const;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    Transactions fulfilledTransactions;
};
